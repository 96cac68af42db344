/*
 * Runs one ninja through its states: taps or the computer's delayed flips lead to Jump(), whose
 * tween moves it between its floor and the middle line. Trigger contacts are told apart by node
 * name and become damage, a heart or a cue for the computer. Lives are kept by the game manager,
 * while dead_ and isInvincible here decide which contacts still count. Fall() ends it all and
 * reports to the manager once the ninja is down.
 */
#include "games/ninja/NinjaRoleBoxMg.h"

#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/tween/Tween.h"
#include "games/ninja/NinjaEscapeGameMg.h"
#include "games/ninja/NinjaEscapeTemplate.h"
#include "games/ninja/NinjaEscapeTuning.h"
#include "games/ninja/NinjaScnenMg.h"
#include "util/GameEvent.h"
#include "util/Sides.h"
#include "util/TapsBySide.h"

namespace NinjaEscapeGame {

void NinjaRoleBoxMg::Start() {
  isInvincible = false;
  auto& gm = dp::GameMg::Instance();
  isAi = !isRed && gm.PkType == dp::EPKType::AI;
  roleState = ENinjaRoleState::Run_Down;
  RunAni();
  startSubscription_ = gm.GameStartAfter.Add([this] { roleState = ENinjaRoleState::Run_Down; });
}

void NinjaRoleBoxMg::OnDisable() {
  // The callback holds this, so it must not stay subscribed once the component is switched off.
  dp::GameMg::Instance().GameStartAfter.Remove(startSubscription_);
  startSubscription_ = 0;
}

float NinjaRoleBoxMg::FloorY() const { return isRed ? -kTuning.floorY : kTuning.floorY; }

void NinjaRoleBoxMg::RunAni() {
  if (animator) animator->Play(std::string("run ") + dp::Sides::Name(isRed));
}

void NinjaRoleBoxMg::PlaySound(ENinjaSound name) {
  const size_t i = size_t(name);
  if (audioSource && i < audioClipsList.size()) audioSource->PlayOneShot(audioClipsList[i]);
}

void NinjaRoleBoxMg::Update() {
  if (!game || !game->IsPlaying()) return;
  if ((roleState == ENinjaRoleState::Run_Down || roleState == ENinjaRoleState::Run_up) && scroller) scroller->PlayRun();
  // However many fingers, clicks and key presses land on the half in one frame, the ninja
  // flips once.
  if (!isAi && dp::TapsBySide(eng::Engine::Get().input(), /*blueIsAi=*/game->VsAi()).Any(isRed)) Jump();
}

void NinjaRoleBoxMg::Jump() {
  if (roleState == ENinjaRoleState::Jump || dead_ || !roleRt) return;
  // Run_up means running along the middle line; from there the flip leads back to the floor,
  // otherwise to y = 0.
  const bool up = roleState != ENinjaRoleState::Run_up;
  roleState = ENinjaRoleState::Jump;
  PlaySound(ENinjaSound::ninja_sound_jump);
  if (animator) animator->Play(std::string("Rotate ") + dp::Sides::Name(isRed));
  eng::tween::Kill(roleRt.get());
  // roleState stays Jump until the tween completes, so taps during these 0.3 seconds are dropped,
  // not queued.
  eng::tween::LocalMove(roleRt.get(), {roleRt->localPosition().x, up ? 0.f : FloorY()}, kTuning.jumpTime)
      ->SetEase(eng::Ease::InOutSine)
      .OnComplete([this, up] {
        roleState = up ? ENinjaRoleState::Run_up : ENinjaRoleState::Run_Down;
        if (aniBoxRt) aniBoxRt->SetLocalScale({1, up ? -1.f : 1.f});
        RunAni();
      });
}

void NinjaRoleBoxMg::OnTriggerEnter(eng::Collider& other) {
  eng::Node* n = other.node();
  // Nothing counts once play has stopped or this ninja is dead: a heart crossed while falling
  // must not bring it back.
  if (!n || dead_ || !game || !game->IsPlaying()) return;
  const std::string& name = n->name();
  if (name.find("Obstacle") != std::string::npos) {
    OnHit(ENinjaPropType::Obstacle);
  } else if (name.find("Magma") != std::string::npos) {
    OnHit(ENinjaPropType::Magma);
  } else if (name.find("Hp") != std::string::npos) {
    // Hearts count even while the ninja blinks, since only OnHit() checks isInvincible.
    PlaySound(ENinjaSound::ninja_sound_redHeart);
    n->SetActive(false);
    game->ChangeLife(isRed, LifeChange(ENinjaPropType::Hp));
    dp::GameEvent(kGameName, "heart", dp::Sides::Name(isRed));
  } else if (name == "triggerJump" && isAi) {
    AiJump();
  }
}

void NinjaRoleBoxMg::OnHit(ENinjaPropType kind) {
  if (isInvincible || dead_ || !game || !game->IsPlaying()) return;
  PlaySound(ENinjaSound::ninja_sound_damage);
  dp::GameEvent(kGameName, kind == ENinjaPropType::Magma ? "lava" : "hit", dp::Sides::Name(isRed));
  game->ChangeLife(isRed, LifeChange(kind));
  // If the loss of life led to Fall(), its StopAllRoutines() has already run, and a blink started
  // now would flicker the falling ninja.
  if (dead_) return;
  isInvincible = true;
  StartRoutine(Blink());
}

eng::Routine NinjaRoleBoxMg::Blink() {
  // With 0.5 and 0.1 this toggles five times, at 0 to 0.4. The small margin keeps rounding in the
  // sum from adding a sixth; the odd count leaves the picture hidden, so it is switched on again
  // below.
  for (float t = 0; t < wdTime - 1e-4f; t += kTuning.blinkTime) {
    if (picture) picture->SetEnabled(!picture->enabled());
    co_await eng::WaitSeconds{kTuning.blinkTime};
  }
  if (picture) picture->SetEnabled(true);
  isInvincible = false;
}

void NinjaRoleBoxMg::Fall() {
  if (dead_ || !roleRt) return;
  dead_ = true;
  // This drops a pending computer flip and a running blink; the blink may have left the picture
  // hidden, hence the next line.
  StopAllRoutines();
  if (picture) picture->SetEnabled(true);
  eng::tween::Kill(roleRt.get());
  eng::tween::LocalMove(roleRt.get(), {roleRt->localPosition().x, isRed ? -kTuning.deathY : kTuning.deathY},
                        kTuning.deathTime)
      ->SetEase(eng::Ease::InSine)
      .OnComplete([this] {
        if (game) game->OnFallen();
      });
}

void NinjaRoleBoxMg::AiJump() {
  if (!scroller) return;
  const size_t mode = size_t(dp::GameMg::Instance().ModeIndex());
  auto& random = eng::Engine::Get().random();
  // ModeIndex() has to be 0, 1 or 2, as the tables have three entries.
  float distance = kTuning.aiNormalDistance[mode];
  if (random.Chance(kTuning.aiRandomChance[mode])) distance = float(random.RangeExclusive(0, kTuning.aiRandomDistance[mode]));
  StopRoutine(CJumpRun);
  // Dividing by the speed makes the flip come after the same stretch of course at any pace: 200
  // units take 0.43 seconds at 460 and 0.35 at 575. A new marker replaces the flip still pending.
  CJumpRun = StartRoutine(DelayJump(distance / scroller->cutMoveSpeed));
}

eng::Routine NinjaRoleBoxMg::DelayJump(float seconds) {
  co_await eng::WaitSeconds{seconds};
  // Play may have ended during the wait.
  if (game && game->IsPlaying()) Jump();
}

}  // namespace NinjaEscapeGame
