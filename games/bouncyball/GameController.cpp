#include "games/bouncyball/GameController.h"

#include "core/GameMg.h"
#include "engine/scene/Node.h"
#include "games/bouncyball/Ball.h"
#include "games/bouncyball/GameEvent.h"
#include "games/bouncyball/Sounds.h"
#include "games/bouncyball/Toucher.h"
#include "games/bouncyball/UFO.h"
#include "games/bouncyball/UFOAI.h"

namespace BouncyBallGame {

void GameController::Initialize(bool blueIsAI, int aiLevel) {
  if (!blueUFO) return;
  blueUFO->IsAI = blueIsAI;
  if (blueUFO->toucher) blueUFO->toucher->SetEnabled(!blueIsAI);
  if (!ufoAI) return;
  ufoAI->SetEnabled(blueIsAI);
  if (blueIsAI) ufoAI->Initialize(ball.get(), blueUFO.get(), aiLevel);
}

void GameController::StartGame() {
  // One game, one first serve: a repeated start notification changes nothing.
  if (started_) return;
  started_ = playing_ = true;
  Sounds::Play(node(), Sounds::Clip::Start);
  Next();
}

void GameController::Stop() {
  playing_ = false;
  if (ball) ball->Stop();
}

bool GameController::Playing() const { return playing_ && dp::GameMg::Instance().IsGameStart(); }

void GameController::Next() {
  if (playing_ && ball) ball->Initialize();
}

void GameController::Miss(bool red) {
  // Only a ball in play can score: none before the first serve, none after the end.
  if (!Playing() || !ball || !ball->run) return;
  ball->Stop();
  ReportEvent("miss", red ? "red" : "blue");
  Sounds::Play(node(), Sounds::Clip::Score);
  playerMiss(red);
}

}  // namespace BouncyBallGame
