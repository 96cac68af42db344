#pragma once
#include <map>

#include "core/GamePrefabBaseMg.h"
#include "engine/routine/Routine.h"
#include "games/foodie/FoodieTypes.h"

namespace eng {
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace FoodieGame {

class FoodieFoodMg;

using IFoodieAudioClipsMap = std::map<EFoodieSoundName, const eng::AudioClip*>;

/// Two frogs, one plate, first to six points. Play starts through the plate's own start
/// subscription; this class keeps the score and the sounds.
class FoodieGameMg : public dp::GamePrefabBaseMg {
 public:
  eng::Ref<eng::AudioSource> audioSource;
  IFoodieAudioClipsMap audioClipsMap;
  eng::Ref<FoodieFoodMg> mFoodieFoodMg;
  eng::Ref<eng::Node> tipsNull;

  /// The live minigame, or null.
  static FoodieGameMg* Instance();

  /// True from the start of play until the game has ended: foods show, taps and the computer
  /// act, and scores change only then.
  bool IsPlaying() const;

  /// Scores a food for the frog of that side.
  void OnGarde(EFoodidFoodType type, bool red);
  /// Shows the empty-plate tip for a moment.
  void OnAttackNull();
  void PlaySound(EFoodieSoundName name);

 protected:
  void InitData() override;
  void InitView() override {}
  void GameStart() override { started_ = true; }
  void GameEndCallback() override {}
  void OnRemoveView() override {}

 private:
  eng::Routine HideTips();

  eng::RoutineHandle hideTipsRoutine_;
  bool started_ = false;
};

}  // namespace FoodieGame
