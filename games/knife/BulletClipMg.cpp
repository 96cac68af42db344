/*
 * Runs one side's throws through a stage: a ready knife waits, a tap or the computer's timer sends
 * it off, and a delayed routine puts the next one in its place. The thrown knife reports back
 * through its callback, which sets the icon, passes a hit to KnifeGameMg and, for the last index,
 * starts the delay before GameOneEnd. Init has to run at the start of a stage, as it resets the
 * index and icons this path relies on.
 */
#include "games/knife/BulletClipMg.h"

#include <algorithm>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "games/knife/KnifeAiTriggerMg.h"
#include "games/knife/KnifeGameMg.h"
#include "games/knife/KnifeMg.h"
#include "games/knife/KnifeTuning.h"
#include "games/knife/StakeBoxMg.h"
#include "util/GameEvent.h"
#include "util/Sides.h"
#include "util/TapsBySide.h"

namespace KnifeGame {
namespace {
void GameEvent(const char* name, bool red, int index) {
  dp::GameEvent("KnifeGame", name, dp::Sides::Name(red), {{"index", index}});
}
}  // namespace

void BulletClipMg::Awake() {
  const auto& mg = dp::GameMg::Instance();
  isAi = !isRed && mg.PkType == dp::EPKType::AI;
  if (!isAi) return;
  const size_t mode = size_t(std::clamp(mg.ModeIndex(), 0, 2));
  aiGain = kTuning.aiGain[mode];
  aiDelayTime = kTuning.aiDelayTime[mode];
  aiFailMaxTime = kTuning.aiFailMaxTime;
  aiHitMaxTime = kTuning.aiHitMaxTime;
  AiDecide();
}

void BulletClipMg::Init() {
  for (auto& icon : tipsKnifeImgList)
    if (icon) icon->SetPicture(isRed ? redSpr : blueSpr);
  knifeIndex = 0;
  // A routine still pending from the last stage would otherwise add a second ready knife or report
  // a clip end into the new stage.
  nextKnife_.Stop();
  endClip_.Stop();
  if (mKnifeMg) mKnifeMg->node()->Destroy();
  MakeReadyKnife();
}

void BulletClipMg::MakeReadyKnife() {
  auto* game = KnifeGameMg::Instance();
  mKnifeMg = game ? game->AddKnife(isRed) : nullptr;
  if (mKnifeMg) GameEvent("knife_ready", isRed, knifeIndex);
  AiDecide();
}

// Runs at the throw and again as the next knife appears, so the computer's wait counts from the
// moment it has a knife.
void BulletClipMg::AiDecide() {
  // A draw in [0, 1): with a gain of 1 the computer always aims to stick.
  aiIsHit = eng::Engine::Get().random().Value01() < aiGain;
  beAiDelayTime = 0;
}

void BulletClipMg::Update() {
  auto* game = KnifeGameMg::Instance();
  if (!game || !game->Playing()) return;
  AiTurn();
  ReadInput();
}

void BulletClipMg::AiTurn() {
  if (!isAi || !mKnifeMg || mKnifeMg->knifeState != EKnifeState::Idle) return;
  beAiDelayTime += eng::Engine::Get().time().deltaTime();
  if (beAiDelayTime < aiDelayTime) return;
  auto* game = KnifeGameMg::Instance();
  // The sign of the stake's speed picks the zone; a speed of zero or no stake falls to the left
  // one.
  const bool turningBack = !game->mStakeBoxMg || game->mStakeBoxMg->rotationSpeed <= 0;
  const auto& zone = turningBack ? mKnifeAiTriggerLeft : mKnifeAiTriggerRigth;
  const bool knifeComing = zone && zone->IsKnifeTrigger;
  const bool waitedEnough = beAiDelayTime > (aiIsHit ? aiHitMaxTime : aiFailMaxTime);
  // Aiming to stick, the computer throws while the zone is empty; aiming to miss, while a knife is
  // inside. Past the longer limit it throws whatever the zone holds.
  if (aiIsHit != knifeComing || waitedEnough) OnShoot();
}

void BulletClipMg::ReadInput() {
  // An action key's press lands in its side's half, so it reaches the same rule as a tap.
  for (const dp::SideTap& tap : dp::TapsBySide(eng::Engine::Get().input()).taps()) OnPointerDown(tap.point.y);
}

void BulletClipMg::OnPointerDown(float y) {
  const bool lowerHalf = y < eng::Engine::CanvasSize().y / 2;
  if (lowerHalf == isRed && !isAi) OnShoot();
}

void BulletClipMg::OnShoot() {
  if (!mKnifeMg || mKnifeMg->knifeState != EKnifeState::Idle) return;
  KnifeMg* knife = mKnifeMg.get();
  knife->ShootCallback = [self = eng::Ref<BulletClipMg>(this)](int index, bool hit) {
    if (self) self->UpdateIco(index, hit);
  };
  knife->knifeIndex = knifeIndex;
  knife->knifeState = EKnifeState::Shoot;
  GameEvent("throw", isRed, knifeIndex);
  // With the knife let go here, further taps do nothing until NextKnife supplies another.
  mKnifeMg.Reset();
  ++knifeIndex;
  if (knifeIndex < int(tipsKnifeImgList.size())) nextKnife_ = StartRoutine(NextKnife());
  AiDecide();
}

eng::Routine BulletClipMg::NextKnife() {
  co_await eng::WaitSeconds{kTuning.NextKnifeDelay};
  MakeReadyKnife();
}

void BulletClipMg::UpdateIco(int index, bool hit) {
  if (index >= 0 && index < int(tipsKnifeImgList.size()) && tipsKnifeImgList[size_t(index)])
    tipsKnifeImgList[size_t(index)]->SetPicture(hit ? yesSpr : noSpr);
  GameEvent(hit ? "knife_stuck" : "knife_bounced", isRed, index);
  auto* game = KnifeGameMg::Instance();
  if (hit && game) game->OnGarde(isRed);
  // Indexes start at 0, so with six icons the landing of knife 5 starts the end.
  if (index == int(tipsKnifeImgList.size()) - 1) endClip_ = StartRoutine(EndClip());
}

eng::Routine BulletClipMg::EndClip() {
  co_await eng::WaitSeconds{kTuning.ClipEndDelay};
  if (auto* game = KnifeGameMg::Instance()) game->GameOneEnd();
}

}  // namespace KnifeGame
