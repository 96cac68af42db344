/*
 * Runs the race shared by both factories: it sets the physics world up, passes taps on and counts
 * the time down to the end. Two clocks are kept: gameTime grows by frame time and sets the stage,
 * while gameAllTime falls by whole seconds in the Countdown routine and ends the game. Gravity and
 * layer collisions belong to the whole engine, so they are changed at the start and put back when
 * the game ends or goes away.
 */
#include "games/skyscraper/SkyscraperGameMg.h"

#include <algorithm>
#include <string>

#include "core/GameMg.h"
#include "core/RunningGame.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "games/skyscraper/SkyscraperFactoryMg.h"
#include "games/skyscraper/SkyscraperTuning.h"
#include "util/TapsBySide.h"

namespace SkyscraperGame {
SkyscraperGameMg* SkyscraperGameMg::Instance() { return dp::RunningGame<SkyscraperGameMg>(); }

void SkyscraperGameMg::InitData() {
  gameTime = 0;
  gameAllTime = kTuning.gameAllTime;
  gravity = kTuning.gravity;
  started_ = false;
}

void SkyscraperGameMg::InitView() { ShowTime(); }

void SkyscraperGameMg::Start() { ApplyWorld(); }

void SkyscraperGameMg::ApplyWorld() {
  auto& physics = eng::Engine::Get().physics();
  // Saved before the change; a held value also marks that the world still has to be restored.
  gravityBefore_ = physics.gravity();
  physics.SetGravity(gravity);
  // The two sides share one world: a block never meets the other side's tower.
  if (redLayer >= 0 && blueLayer >= 0) physics.SetLayersCollide(redLayer, blueLayer, false);
}

// Called at the game's end, on removal of the view and on destruction, in whichever order these
// come. The first call empties gravityBefore_, so later ones return and cannot overwrite gravity
// set since then.
void SkyscraperGameMg::RestoreWorld() {
  if (!gravityBefore_) return;
  auto& physics = eng::Engine::Get().physics();
  physics.SetGravity(*gravityBefore_);
  gravityBefore_.reset();
  if (redLayer >= 0 && blueLayer >= 0) physics.SetLayersCollide(redLayer, blueLayer, true);
}

void SkyscraperGameMg::GameStart() {
  // One race on one clock: a second start notification starts no second countdown.
  if (started_ || HasEnded()) return;
  started_ = true;
  StartRoutine(Countdown());
}

bool SkyscraperGameMg::IsPlaying() const { return started_ && !HasEnded() && dp::GameMg::Instance().IsGameStart(); }

int SkyscraperGameMg::Stage() const { return StageAt(gameTime); }

void SkyscraperGameMg::Update() {
  // Outside play taps are ignored and gameTime stands still, so the stage does not advance.
  if (!IsPlaying()) return;
  ReadTaps();
  gameTime += eng::Engine::Get().time().deltaTime();
  Tension();
}

void SkyscraperGameMg::ReadTaps() {
  const dp::TapsBySide taps(eng::Engine::Get().input());
  if (taps.Any(true) && redFactory) redFactory->OnRelease();
  // Taps on blue's half do nothing when the computer plays it.
  if (taps.Any(false) && blueFactory && !blueFactory->isAi) blueFactory->OnRelease();
}

void SkyscraperGameMg::Tension() {
  if (!audioSource) return;
  // Both sides must be above the threshold; the isPlaying check keeps the sound from being started
  // again each frame.
  if (GardeVal() > kTuning.tensionScore && GardeEnemyVal() > kTuning.tensionScore && !audioSource->isPlaying())
    audioSource->Play();
}

void SkyscraperGameMg::PlayStack() {
  if (effectSource && stackClip) effectSource->PlayOneShot(stackClip);
}

eng::Routine SkyscraperGameMg::Countdown() {
  ShowTime();
  while (gameAllTime > 0) {
    co_await eng::WaitSeconds{1};
    // A second that ends while the host is not in play is waited out but not taken off the clock.
    if (!dp::GameMg::Instance().IsGameStart()) continue;
    gameAllTime -= 1;
    ShowTime();
    if (gameAllTime <= kTuning.warnSeconds && timeTxt && timeTxt->node()->parent())
      if (auto* anim = timeTxt->node()->parent()->GetComponent<eng::Animator>()) anim->Play("time_warn");
  }
  GameEnd();
}

void SkyscraperGameMg::ShowTime() {
  // Clamped at 0, so a last step from 0.5 to -0.5 shows 0 and no negative time.
  if (timeTxt) timeTxt->SetText(std::to_string(int(std::max(0.f, gameAllTime))));
}

void SkyscraperGameMg::GameEndCallback() {
  if (audioSource) audioSource->Stop();
  // The towers stand as they finished while the result is shown, whatever the gravity.
  for (auto& factory : {redFactory, blueFactory})
    if (factory) factory->Freeze();
  RestoreWorld();
}

void SkyscraperGameMg::OnRemoveView() { RestoreWorld(); }

void SkyscraperGameMg::OnDestroy() { RestoreWorld(); }

}  // namespace SkyscraperGame
