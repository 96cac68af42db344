#include "games/archery/ArcheryGameMg.h"

#include "core/GameMg.h"
#include "games/archery/GameController.h"

namespace ArcheryGame {

void ArcheryGameMg::InitData() {
  GameController* controller = gameController.get();
  if (!controller) return;
  auto self = eng::Ref<ArcheryGameMg>(this);
  controller->OnGameEnd.Add([self] {
    if (self) self->GameEnd();
  });
  controller->OnBlueScoreChanged.Add([self](int score) {
    if (self) self->SetEnemyScore(score);
  });
  controller->OnRedScoreChanged.Add([self](int score) {
    if (self) self->SetRedScore(score);
  });
  const auto& mg = dp::GameMg::Instance();
  controller->Initialize(mg.PkType == dp::EPKType::AI, mg.ModeIndex());
}

// The first map stands on the wheel during the countdown, so both players see what to aim at.
void ArcheryGameMg::InitView() {
  if (gameController) gameController->ShowFirstMap();
}

void ArcheryGameMg::GameStart() {
  if (gameController) gameController->StartGame();
}

void ArcheryGameMg::GameEndCallback() {
  if (gameController) gameController->Stop();
}

}  // namespace ArcheryGame
