#include "games/clap/ClapHandsGameMg.h"

#include "core/GameMg.h"
#include "games/clap/GameController.h"

namespace ClapHandsGame {

void ClapHandsGameMg::InitData() {
  if (!controller) return;
  controller->OnBlueScoreChanged.Add([this](int v) { SetEnemyScore(v); });
  controller->OnRedScoreChanged.Add([this](int v) { SetRedScore(v); });
  controller->OnGameEnd.Add([this] { GameEnd(); });
  auto& gm = dp::GameMg::Instance();
  controller->Initialize(gm.VsAI(), gm.ModeIndex());
}

// The first bout is laid out during the countdown; it only takes presses once play runs.
void ClapHandsGameMg::GameStart() {
  if (controller) controller->Play();
}

void ClapHandsGameMg::GameEndCallback() {
  if (controller) controller->Stop();
}

}  // namespace ClapHandsGame
