/*
 * Moves one bird sideways each frame and turns taps, or the computer's steering, into flaps. While
 * play runs, Update moves the bird first and then takes input, so a flap decided in one frame
 * starts to move it in the next. birdState links the parts: OnFly sets it, DelayIdle or OnIdle
 * clears it, and OnMove reads it for the direction. Crashes arrive separately through the physics
 * trigger and are handed to BirdGameMg, which decides whether they count.
 */
#include "games/bird/BirdBoxMg.h"

#include <algorithm>
#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "games/bird/BirdGameMg.h"
#include "games/bird/BirdPipelineMg.h"
#include "games/bird/BirdTuning.h"
#include "games/bird/BirdTemplate.h"
#include "util/GameEvent.h"
#include "util/TapsBySide.h"

namespace BirdGame {

void BirdBoxMg::Awake() {
  if (!birdBoxRt) birdBoxRt = node();
  auto& play = dp::GameMg::Instance();
  isAi = !isRed && play.PkType == dp::EPKType::AI;
  if (isAi) aiPassGain = kTuning.aiPassGain[size_t(play.ModeIndex())];
}

void BirdBoxMg::Update() {
  BirdGameMg* game = BirdGameMg::Instance.get();
  if (!game || !game->Playing()) return;
  OnMove();
  OnMouseClick();
  OnAi();
}

void BirdBoxMg::OnFly() {
  if (birdState != EBirdState::Idle && birdState != EBirdState::Fly) return;
  birdState = EBirdState::Fly;
  PlaySound(EBirdSoundName::ninja_sound_jump);
  if (animator) animator->Play("BirdAni");
  // Every flap flies on for the whole flight time from now: a bird held by quick taps
  // keeps flying.
  StopRoutine(CDelayIdle);
  CDelayIdle = StartRoutine(DelayIdle());
}

eng::Routine BirdBoxMg::DelayIdle() {
  co_await eng::WaitSeconds{kTuning.flyTime};
  birdState = EBirdState::Idle;
}

// Cuts a flap short so the drift takes over at once; the pending DelayIdle is cancelled because
// its work is done here.
void BirdBoxMg::OnIdle() {
  if (animator) animator->Stop();
  StopRoutine(CDelayIdle);
  birdState = EBirdState::Idle;
}

void BirdBoxMg::OnMove() {
  // Red drifts right and flies left; blue drifts left and flies right: each drifts towards
  // its own player's right hand.
  const bool towardsRight = (birdState == EBirdState::Fly) != isRed;
  const float dt = eng::Engine::Get().time().deltaTime();
  eng::Vec2 at = birdBoxRt->localPosition();
  at.x = std::clamp(at.x + (towardsRight ? flySpeed : -flySpeed) * dt, -kTuning.maxX, kTuning.maxX);
  birdBoxRt->SetLocalPosition(at);
  if (birdState != EBirdState::Fly) return;
  // Flight time adds up across separate flaps, and the reset to 0 allows at most one mark per
  // frame, even after a long one.
  printTime += dt;
  if (printTime < kTuning.printMaxTime) return;
  printTime = 0;
  if (BirdGameMg* game = BirdGameMg::Instance.get()) game->AddFootPrint(isRed, birdBoxRt->position());
}

void BirdBoxMg::OnMouseClick() {
  if (isAi) return;
  const bool vsAi = dp::GameMg::Instance().PkType == dp::EPKType::AI;
  for (const dp::SideTap& tap : dp::TapsBySide(eng::Engine::Get().input()).taps()) {
    // Against the computer every finger on the screen flies red's bird; blue's key is the
    // computer's.
    const bool forRed = vsAi ? (tap.pointed || tap.red) : tap.red;
    if (forRed == isRed) {
      // One flap per frame: a second tap would only restart the same flight time.
      OnFly();
      return;
    }
  }
}

void BirdBoxMg::OnTriggerEnter(eng::Collider& other) {
  // Bars are known by their node's name, as in BirdGameMg::GetMinBirdPipeline; renaming the bar's
  // node would stop both crashes and the computer's lookout.
  if (other.node()->name().find("pipeline") == std::string::npos) return;
  OnFail();
}

void BirdBoxMg::OnFail() {
  BirdGameMg* game = BirdGameMg::Instance.get();
  if (!game || !game->TakesCrash()) return;
  PlaySound(EBirdSoundName::trigger);
  if (animator) eng::tween::PunchScale(animator->node(), {0.35f, 0.35f}, 0.45f, 8);
  game->OnGarde(isRed);
  game->AddTriggerAni(birdBoxRt->position());
}

void BirdBoxMg::PlaySound(EBirdSoundName name) {
  const size_t i = size_t(name);
  if (!audioSource || i >= clipList.size() || !clipList[i]) return;
  // Flaps come in bursts: one at a time is enough, while a crash is always heard.
  if (name == EBirdSoundName::ninja_sound_jump && audioSource->isPlaying()) return;
  audioSource->PlayOneShot(clipList[i]);
}

void BirdBoxMg::OnAi() {
  if (!isAi) return;
  BirdGameMg* game = BirdGameMg::Instance.get();
  BirdPipelineMg* bar = game ? game->GetMinBirdPipeline() : nullptr;
  // A change of nearest bar, also to none, clears the decision, so the chance is drawn once per
  // watched bar and not every frame.
  if (bar != aiPipeline_.get()) {
    aiPipeline_ = bar;
    aiIsPass = false;
    aiIsIf = false;
    aiFailDifference = 0;
  }
  if (bar && !aiIsIf) OnAiPass();
  Steer(bar);
}

void BirdBoxMg::OnAiPass() {
  aiIsIf = true;
  BirdGameMg* game = BirdGameMg::Instance.get();
  auto& random = eng::Engine::Get().random();
  const float safeTime = kTuning.aiSafeTime[size_t(dp::GameMg::Instance().ModeIndex())];
  // With a gain of 0.8, a draw of 0.79 passes and 0.8 misses; within the safe time nothing is
  // drawn.
  aiIsPass = (game && game->gameTime < safeTime) || random.Value01() < aiPassGain;
  if (!aiIsPass)
    aiFailDifference = float(random.RangeInclusive(kTuning.aiFailDifference.min, kTuning.aiFailDifference.max));
  dp::GameEvent(kGameName, "ai_steer", aiIsPass ? "pass" : "miss", {{"offset", aiFailDifference}});
}

void BirdBoxMg::Steer(const BirdPipelineMg* bar) {
  const float x = birdBoxRt->localPosition().x;
  if (!bar) {
    // With no bar ahead, blue's own drift is to the left, so a flap whenever it is left of the
    // middle keeps it hovering there.
    if (x < 0) OnFly();
    return;
  }
  const float h = bar->PipelineHeight, f = aiFailDifference;
  const float open = kTuning.laneHalfWidth - h;  // from the middle to the bar's tip
  if (bar->PipelineType == EPipelineType::right) {
    // A right bar only ever stops a flight and a left bar only ever starts one. Say open is 200
    // and both margins are 50: the flight stops beyond x = 150, or a flap comes below x = -150. A
    // miss with f = 80 moves these to 230 and -230, both past the bar's tip.
    if (x > f + open - kTuning.aiRightMargin) OnIdle();
  } else if (x < kTuning.aiLeftMargin - open - f) {
    OnFly();
  }
}

}  // namespace BirdGame
