/*
 * Runs the match clock and passes each phase on to both sides. InitData routes each side's points
 * to its score and sets the sides up; GameStart and GameEndCallback switch them on and off. Update
 * drains the clock and ends the game, while targets call GetDelta when they are hit.
 */
#include "games/shoot/ShootGameMg.h"

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "games/shoot/Delta.h"
#include "games/shoot/Player.h"
#include "games/shoot/ShootTuning.h"

namespace ShootGame {

void ShootGameMg::InitData() {
  // Until this runs currTime is 0, which Update takes for a stopped clock.
  currTime = playTime;
  auto self = eng::Ref<ShootGameMg>(this);
  if (redPlayer)
    redPlayer->AddScoreAction = [self](int score) {
      if (self) self->SetRedScore(score);
    };
  if (bluePlayer)
    bluePlayer->AddScoreAction = [self](int score) {
      if (self) self->SetEnemyScore(score);
    };
  const auto& mg = dp::GameMg::Instance();
  for (Player* p : {redPlayer.get(), bluePlayer.get()})
    if (p) p->Initialize(mg.PkType == dp::EPKType::AI, mg.ModeIndex());
}

void ShootGameMg::InitView() { ShowTime(); }

void ShootGameMg::GameStart() {
  for (Player* p : {redPlayer.get(), bluePlayer.get()})
    if (p) p->GameStart();
}

void ShootGameMg::GameEndCallback() {
  for (Player* p : {redPlayer.get(), bluePlayer.get()})
    if (p) p->GameEnd();
}

void ShootGameMg::ShowTime() {
  if (!procTime) return;
  eng::Node* bar = procTime->node();
  // With 15 of 60 seconds left the bar is a quarter of its full width. The clamp stops the last
  // frame's overshoot below zero from giving a negative width.
  bar->SetSize({kTuning.TimeBarWidth * eng::Clamp01(currTime / playTime), bar->size().y});
}

// The clock runs from the moment the game is laid out, the countdown included.
void ShootGameMg::Update() {
  if (currTime <= 0 || HasEnded()) return;
  currTime -= eng::Engine::Get().time().deltaTime();
  ShowTime();
  if (currTime <= 0) GameEnd();
}

void ShootGameMg::GetDelta(bool isRed, eng::Node* parent, eng::Vec2 worldPos) {
  eng::Node* n = eng::Engine::Get().resources().Instantiate(isRed ? redDelta : blueDelta, parent);
  if (!n) return;
  n->SetLocalScale(1.f);
  n->SetPosition(worldPos);
  if (auto* delta = n->GetComponent<Delta>()) delta->Run();
}

}  // namespace ShootGame
