#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/GamePrefabBaseMg.h"
#include "engine/base/Signal.h"
#include "engine/routine/Routine.h"
#include "games/countfish/CountFishTuning.h"

namespace eng {
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace CountFish {

class FishMg;

/// The count-fish game: brings a school into the pond each bout, opens the answers once every
/// fish is in, scores the first right answer and sends the school off towards the winner.
class FishGameMg : public dp::GamePrefabBaseMg {
 public:
  /// The live game; empty when none runs.
  /// The running game, through the host (null while none is loaded).
  static FishGameMg* Instance();

  eng::Ref<eng::AudioSource> audioSource;  ///< the pond music
  const eng::AudioClip* audioClipTrue = nullptr;
  const eng::AudioClip* audioClipFalse = nullptr;
  std::string fishBoxPrefab;  ///< template path of one fish
  eng::Ref<eng::Node> gameBox;
  std::vector<eng::Ref<FishMg>> mFishGoList;
  int32_t gameIndex = 0;
  bool isStart = false;
  int fishCount = 0;
  ECountFishType fishType = ECountFishType::Fish1;
  eng::Signal<> GameRefresh;

  /// Starts a bout: a new school and fresh counter boxes.
  void Refresh();
  /// A side submitted the right number.
  void OnGarde(bool isRed);
  /// Answers count now: the bout is under way and the game has not ended.
  bool AcceptsAnswers() const;

 protected:
  void InitData() override;
  void InitView() override {}
  void GameStart() override;
  void GameEndCallback() override;
  void OnRemoveView() override {}

 private:
  eng::Routine BringSchool();
  eng::Routine NextBout();
  void AddFish();
  FishMg* FreeFish();
  /// The fish a player sees in the pond.
  int SwimmingFish() const;

  eng::RoutineHandle boutRoutine_;
};

}  // namespace CountFish
