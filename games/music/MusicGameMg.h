#pragma once
#include <vector>

#include "core/GamePrefabBaseMg.h"
#include "engine/routine/Routine.h"
#include "games/music/MusicTypes.h"

namespace eng {
class Animator;
class AudioSource;
class Text;
}  // namespace eng

namespace MusicGame {

class MusicRoadBoxMg;

/// The music rhythm minigame as the host sees it: the 45-second clock, the fall speed, the
/// spawner that offers both sides the same tiles on the same roads, and the score.
class MusicGameMg : public dp::GamePrefabBaseMg {
 public:
  /// The running game, through the host (null while none is loaded or it is being removed).
  static MusicGameMg* Instance();

  eng::Ref<eng::Animator> animator;
  std::vector<eng::Ref<eng::Text>> timeTxt;  ///< the clock, once per side in a game for two
  std::vector<eng::Ref<MusicRoadBoxMg>> mMusiceRoadMgListRed, mMusiceRoadMgListBlue;
  eng::Ref<eng::AudioSource> audioSource;  ///< the background music
  float gameAllTime = 45;
  int SliderSpeed = 450;

  /// Adds the judgement's points (great 2, good 1, miss 0) to the side.
  void OnGarde(bool isRedWin, EMusiceClickType type);
  /// Leaves the roads to tiles placed by hand, for a rehearsal of one pattern.
  void StopSpawner() { spawner_.Stop(); }

 protected:
  void InitData() override;
  void InitView() override {}
  void GameStart() override;
  void GameEndCallback() override;
  void OnRemoveView() override {}

 private:
  void ShowTime();
  void SetSpeed();
  eng::Routine Clock();
  eng::Routine Spawner();
  eng::RoutineHandle clock_, spawner_;
};

}  // namespace MusicGame
