/*
 * Runs one frog, from a tap or the computer's decision to the reaction and the score. Both inputs
 * lead to OnShot, which starts Shot: this waits for the tongue to reach the plate, takes the food
 * or misses, waits again, then plays the reaction and reports the food. State changes here go
 * through PlayAni, whose timer brings the frog back to Idle. The routines look up the game and the
 * plate again after a wait, since either may be gone by then.
 */
#include "games/foodie/FrogBoxMg.h"

#include <algorithm>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "games/foodie/BoomEffect.h"
#include "games/foodie/FoodieFoodMg.h"
#include "games/foodie/FoodieGameMg.h"
#include "games/foodie/FoodieTuning.h"
#include "util/GameEvent.h"
#include "util/Sides.h"
#include "util/TapsBySide.h"

namespace FoodieGame {
namespace {
void GameEvent(const char* name, bool red) {
  dp::GameEvent("FoodieGame", name, dp::Sides::Name(red));
}

// Zero means no timed return: Idle simply lasts, and Attack is followed by whatever reaction Shot
// picks.
float StateTime(EFrogState s) {
  switch (s) {
    case EFrogState::Happy: return kTuning.happyTime;
    case EFrogState::Suffer: return kTuning.sufferTime;
    case EFrogState::CD: return kTuning.cdTime;
    case EFrogState::Dizz: return kTuning.dizzTime;
    default: return 0;
  }
}

FoodieFoodMg* Plate() {
  auto* game = FoodieGameMg::Instance();
  return game ? game->mFoodieFoodMg.get() : nullptr;
}
}  // namespace

AiDecision DecideAiShot(EFoodidFoodType type, int mode, eng::Random& random) {
  // A mode outside 0 to 2 uses the nearest level instead of reading past the array.
  const AiLevel& level = kTuning.ai[size_t(std::clamp(mode, 0, 2))];
  AiDecision d;
  d.wait = random.RangeFloat(level.shotWait.min, level.shotWait.max);
  // A Safe food is shot at without a roll. On hard the chance is 0, and a roll between 0 and 1
  // can't be below that, so bad foods are left alone.
  d.shoot = type == EFoodidFoodType::Safe || random.RangeFloat(0, 1) < level.badFoodChance;
  return d;
}

void FrogBoxMg::Start() {
  Init();
  PlayAni(EFrogState::Idle);
}

void FrogBoxMg::Init() {
  // Red is played by a person in both modes; blue becomes the computer unless two people play.
  if (IsRed || dp::GameMg::Instance().PkType == dp::EPKType::User) return;
  IsAi = true;
  if (auto* plate = Plate())
    plate->FoodShowCallback.Add([self = eng::Ref<FrogBoxMg>(this)](EFoodidFoodType) {
      if (self) self->aiShotIng = false;
    });
}

void FrogBoxMg::Update() {
  auto* game = FoodieGameMg::Instance();
  if (!game || !game->IsPlaying()) return;
  onAiClick();
  ReadInput();
}

void FrogBoxMg::ReadInput() {
  // An action key's press lands in its side's half, so it reaches the same rule as a tap.
  for (const dp::SideTap& tap : dp::TapsBySide(eng::Engine::Get().input()).taps()) onMouseClick(tap.point.y);
}

void FrogBoxMg::onMouseClick(float y) {
  const bool lowerHalf = y < eng::Engine::CanvasSize().y * 0.5f;
  // The lower half belongs to red. Taps in the upper half count for blue unless the computer plays
  // it, and are then ignored.
  if (lowerHalf ? IsRed : (!IsRed && !IsAi)) OnShot();
}

void FrogBoxMg::onAiClick() {
  auto* plate = Plate();
  auto* game = FoodieGameMg::Instance();
  if (!IsAi || aiShotIng || !CanShoot() || !plate || !plate->IsShown() || !game || !game->IsPlaying()) return;
  // Set even when the decision is not to shoot. Otherwise the roll would repeat every frame, and a
  // 0.3 chance would soon turn into a near certain shot.
  aiShotIng = true;
  AiDecision d = DecideAiShot(plate->foodType, dp::GameMg::Instance().ModeIndex(), eng::Engine::Get().random());
  if (d.shoot) StartRoutine(AiShot(d.wait));
}

eng::Routine FrogBoxMg::AiShot(float wait) {
  co_await eng::WaitSeconds{wait};
  auto* plate = Plate();
  auto* game = FoodieGameMg::Instance();
  // The food may have been taken or the game may have ended during the wait; OnShot checks
  // CanShoot again itself.
  if (plate && plate->IsShown() && game && game->IsPlaying()) OnShot();
}

void FrogBoxMg::OnShot() {
  if (!CanShoot()) return;
  PlayAni(EFrogState::Attack);
  GameEvent("shot", IsRed);
  if (auto* game = FoodieGameMg::Instance()) game->PlaySound(EFoodieSoundName::foodie_sound_shoot);
  StartRoutine(Shot());
}

eng::Routine FrogBoxMg::Shot() {
  co_await eng::WaitSeconds{kTuning.shotReach};
  auto* game = FoodieGameMg::Instance();
  auto* plate = Plate();
  if (!game || !plate || !game->IsPlaying()) co_return;
  // Both values are copied before the food is taken, because by the time the reaction is chosen
  // the plate may already be empty or hold another food.
  const EFoodidFoodType type = plate->foodType;
  const bool empty = !plate->IsShown();
  if (empty) game->OnAttackNull();
  else plate->OnFoodAttack(IsRed);

  co_await eng::WaitSeconds{kTuning.shotResolve};
  game = FoodieGameMg::Instance();
  if (!game) co_return;
  if (empty) {
    GameEvent("empty_shot", IsRed);
    PlayAni(EFrogState::CD);
    co_return;
  }
  switch (type) {
    case EFoodidFoodType::Boom:
      game->PlaySound(EFoodieSoundName::foodie_sound_bomb);
      OnBoom();
      PlayAni(EFrogState::Dizz);
      break;
    case EFoodidFoodType::Danger:
      game->PlaySound(EFoodieSoundName::foodie_sound_sad);
      PlayAni(EFrogState::Suffer);
      break;
    default:
      game->PlaySound(EFoodieSoundName::foodie_sound_fun);
      PlayAni(EFrogState::Happy);
      break;
  }
  // Comes last because the score may end the game, and the reaction should already be playing by
  // then.
  game->OnGarde(type, IsRed);
}

void FrogBoxMg::PlayAni(EFrogState next) {
  state = next;
  // Otherwise the timer of the previous reaction could cut the new one short by sending the frog
  // back to Idle.
  CAniPlay.Stop();
  if (animator) animator->Play(AniName(AniFor(next, IsRed)));
  if (float seconds = StateTime(next); seconds > 0) CAniPlay = StartRoutine(ReturnToIdle(seconds));
}

eng::Routine FrogBoxMg::ReturnToIdle(float seconds) {
  co_await eng::WaitSeconds{seconds};
  // PlayAni stops CAniPlay, the handle of this same routine, so the call has to stay the last
  // step.
  PlayAni(EFrogState::Idle);
}

void FrogBoxMg::OnBoom() {
  // The explosion is created as a child at the first bomb and then reused; later bombs reactivate
  // it, reset its place and scale, and restart the effect.
  if (!boomGo) boomGo = eng::Engine::Get().resources().Instantiate(BoomTemplate, node());
  if (!boomGo) return;
  boomGo->SetActive(true);
  boomGo->SetAnchoredPosition({0, 0});
  boomGo->SetLocalScale(1.f);
  if (auto* effect = boomGo->GetComponent<BoomEffect>()) effect->Restart();
}

}  // namespace FoodieGame
