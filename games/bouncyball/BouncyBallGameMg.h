#pragma once
#include "core/GamePrefabBaseMg.h"
#include "engine/base/Signal.h"

namespace eng {
class Node;
}
namespace FrameWork {
class TweenAni;
}

namespace BouncyBallGame {

class GameController;

/// Bouncy ball as the host sees it: each ball that gets past a saucer is a point for the other
/// side, and the first to `winScore` wins.
class BouncyBallGameMg : public dp::GamePrefabBaseMg {
 public:
  eng::Ref<GameController> gameController;
  int winScore = 5;
  // What a goal sets off: the goal that was let in flashes and a "+1" flies to the scorer.
  eng::Ref<FrameWork::TweenAni> redGoalFlash, blueGoalFlash;
  eng::Ref<FrameWork::TweenAni> redPlusOne, bluePlusOne;

  /// A ball got past red (isRed true) or blue.
  void OnPlayerMiss(bool isRed);

 protected:
  void InitData() override;
  void InitView() override {}
  void GameStart() override;
  void GameEndCallback() override;
  void OnRemoveView() override;

 private:
  void ShowGoal(bool redMissed);
  eng::Signal<bool>::Id missSubscription_ = 0;
};

}  // namespace BouncyBallGame
