#pragma once
#include <optional>

#include "core/GamePrefabBaseMg.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Vec2.h"
#include "engine/routine/Routine.h"

namespace eng {
class AudioSource;
class Text;
}  // namespace eng

namespace SkyscraperGame {

class SkyscraperFactoryMg;

/// The skyscraper race as the host sees it: 30 s on the clock, the sideways gravity both
/// towers stand in, the taps of each half and the tension sound of a close race. The score of
/// each side is kept by its crane (SkyscraperFactoryMg) from its tower.
class SkyscraperGameMg : public dp::GamePrefabBaseMg {
 public:
  /// The live game, if any.
  static SkyscraperGameMg* Instance();

  float gameTime = 0;
  float gameAllTime = 0;
  eng::Ref<eng::Text> timeTxt;
  eng::Ref<eng::AudioSource> audioSource;  ///< the tension sound
  eng::Ref<eng::AudioSource> effectSource; ///< the stacking knock
  const eng::AudioClip* stackClip = nullptr;
  eng::Vec2 gravity;
  eng::Ref<SkyscraperFactoryMg> redFactory, blueFactory;
  int redLayer = -1, blueLayer = -1;       ///< the physics layers of the two sides

  /// Play is on for this game: started and not ended.
  bool IsPlaying() const;
  /// The block stage for the time played so far.
  int Stage() const;
  void PlayStack();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  void InitData() override;
  void InitView() override;
  void GameStart() override;
  void GameEndCallback() override;
  void OnRemoveView() override;

 private:
  eng::Routine Countdown();
  void ShowTime();
  void ReadTaps();
  void Tension();
  void ApplyWorld();
  void RestoreWorld();
  std::optional<eng::Vec2> gravityBefore_;
  bool started_ = false;
};

}  // namespace SkyscraperGame
