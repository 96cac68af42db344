/*
 * Links the game controller to the host, passing scores and the end of the game outward and the
 * start call inward.
 */
#include "games/connection/TicTacToeGameMg.h"

#include "core/GameMg.h"
#include "games/connection/GameController.h"

namespace TicTacToeGame {

void TicTacToeGameMg::InitData() {
  if (!controller) return;
  // The listeners are attached before Initialize, so nothing raised during it is missed.
  controller->OnBlueScoreChanged.Add([this](int v) { SetEnemyScore(v); });
  controller->OnRedScoreChanged.Add([this](int v) { SetRedScore(v); });
  controller->OnGameEnd.Add([this] { GameEnd(); });
  auto& gm = dp::GameMg::Instance();
  controller->Initialize(gm.PkType == dp::EPKType::AI, gm.ModeIndex());
}

void TicTacToeGameMg::GameStart() {
  if (controller) controller->StartGame();
}

}  // namespace TicTacToeGame
