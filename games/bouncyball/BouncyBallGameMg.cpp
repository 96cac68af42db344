/*
 * Keeps the score of a match and shows each goal. InitData subscribes to the controller's misses;
 * a miss then gives a point, plays the goal's effects, and either ends the match or asks for the
 * next ball. OnRemoveView drops the subscription, whose handler holds a bare this.
 */
#include "games/bouncyball/BouncyBallGameMg.h"

#include "core/GameMg.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "games/bouncyball/GameController.h"
#include "util/tween/TweenAni.h"

namespace BouncyBallGame {

void BouncyBallGameMg::InitData() {
  if (!gameController) return;
  missSubscription_ = gameController->playerMiss.Add([this](bool isRed) { OnPlayerMiss(isRed); });
  const auto& gm = dp::GameMg::Instance();
  gameController->Initialize(gm.PkType == dp::EPKType::AI, gm.ModeIndex());
}

void BouncyBallGameMg::GameStart() {
  if (gameController && !HasEnded()) gameController->StartGame();
}

void BouncyBallGameMg::GameEndCallback() {
  if (gameController) gameController->Stop();
}

void BouncyBallGameMg::OnRemoveView() {
  if (gameController) gameController->playerMiss.Remove(missSubscription_);
  missSubscription_ = 0;
}

void BouncyBallGameMg::OnPlayerMiss(bool isRed) {
  if (HasEnded()) return;
  OnGardeBase(!isRed);
  ShowGoal(isRed);
  // The point is already counted here, so at a winScore of 5 the fifth goal ends the match and no
  // new ball is asked for.
  if (GardeVal() >= winScore || GardeEnemyVal() >= winScore) GameEnd();
  else if (gameController) gameController->Next();
}

void BouncyBallGameMg::ShowGoal(bool redMissed) {
  if (auto& flash = redMissed ? redGoalFlash : blueGoalFlash) flash->Play();
  if (auto& plusOne = redMissed ? bluePlusOne : redPlusOne) plusOne->Play();
  eng::Text* score = redMissed ? GardeEnemyText.get() : GardeText.get();
  if (score && score->node()->parent()) {
    eng::Node* badge = score->node()->parent();
    // Clears a punch still running from the last goal, so two never scale the badge at once.
    eng::tween::Kill(badge, true);
    eng::tween::PunchScale(badge, {0.25f, 0.25f}, 0.4f, 6, 0.6f);
  }
}

}  // namespace BouncyBallGame
