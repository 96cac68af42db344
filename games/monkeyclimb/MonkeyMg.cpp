/*
 * Runs one side's monkey through a bout: Jump leaves Idle and starts JumpRoutine, which rises,
 * descends a little and then lets IDownRun fall until a plank or the ground stops it. The physics
 * triggers reach OnLand, which tells that routine of a landing through isWoodUp, while Update
 * carries a riding monkey, runs the computer and turns taps into jumps. Awake has to come before
 * the first jump, as it fills speed and heightList; Init resets the state for each bout.
 */
#include "games/monkeyclimb/MonkeyMg.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "games/monkeyclimb/BananaMg.h"
#include "games/monkeyclimb/MonkeyJumpingGameMg.h"
#include "games/monkeyclimb/MonkeyJumpingTemplate.h"
#include "games/monkeyclimb/MonkeyJumpingTuning.h"
#include "games/monkeyclimb/WoodMg.h"
#include "util/GameEvent.h"
#include "util/TapsBySide.h"

namespace MonkeyJumping {

void MonkeyMg::Awake() {
  isAi = !isRed && dp::GameMg::Instance().VsAI();
  paddingHeight = kTuning.paddingHeight;
  jumpHeight = kTuning.jumpHeight;
  speed = float(paddingHeight + jumpHeight) / kTuning.riseTime;
  heightList.clear();
  for (int i = 0; i < kTuning.levelCount; ++i) heightList.push_back(i * paddingHeight);
  // Any value but idle will do: PlayAni skips an animation it believes is already playing.
  playAniName = EMonkeyAni::monkey_animation_whereabouts_red;
  PlayAni(EMonkeyAni::monkey_animation_idle);
}

void MonkeyMg::Init() {
  // Goes first, or a jump still in flight would keep moving the monkey after the reset.
  StopAllRoutines();
  monkeyState = EMonkeyState::Idle;
  mWoodMg = nullptr;
  isWoodUp = false;
  monkeyWoodIndex = 0;
  woodOffX = 0;
  if (monkeyRt) monkeyRt->SetAnchoredPosition({0, 0});
  if (mBananaMg) mBananaMg->Init();
  PlayAni(EMonkeyAni::monkey_animation_idle);
  const size_t mode = size_t(std::clamp(dp::GameMg::Instance().ModeIndex(), 0, 2));
  aiJumpDelayTimeMax = kTuning.aiJumpDelayTimeMax[mode];
  aiJumpPassGain = kTuning.aiJumpPassGain[mode];
  ResetAi();
}

// No game counts as finished, so code past this check may use game without testing it.
bool MonkeyMg::Finished() const { return !game || game->GameFinsh; }
float MonkeyMg::X() const { return monkeyRt ? monkeyRt->anchoredPosition().x : 0.f; }
float MonkeyMg::Y() const { return monkeyRt ? monkeyRt->anchoredPosition().y : 0.f; }
void MonkeyMg::SetY(float y) {
  if (monkeyRt) monkeyRt->SetAnchoredPosition({X(), y});
}

void MonkeyMg::ResetAi() {
  aiJumpDelayTime = 0;
  aiAimTime = 0;
  aiCutPass = false;
}

void MonkeyMg::PlayAni(EMonkeyAni ani) {
  if (ani == playAniName) return;
  playAniName = ani;
  if (animator) animator->Play(AniName(ani));
}

void MonkeyMg::Jump() {
  if (Finished()) return;
  game->PlaySound(true);
  ResetAi();
  if (monkeyState != EMonkeyState::Idle) return;
  mWoodMg = nullptr;
  woodOffX = 0;
  // Left true from the last landing, it would make OnLand ignore planks and IDownRun stop without
  // falling.
  isWoodUp = false;
  monkeyState = EMonkeyState::Jump;
  PlayAni(EMonkeyAni::monkey_animation_jump_red);
  StartRoutine(JumpRoutine());
}

eng::Routine MonkeyMg::JumpRoutine() {
  co_await JumpRun(float(paddingHeight + jumpHeight), 1);
  if (Finished()) co_return;
  PlayAni(EMonkeyAni::monkey_animation_whereabouts_red);
  monkeyState = EMonkeyState::Down;
  co_await JumpRun(float(jumpHeight), -1);
  if (Finished()) co_return;
  // OnAi also counts in the air; clearing here starts the computer's wait at the end of the
  // descent.
  ResetAi();
  if (monkeyState == EMonkeyState::Down) {
    PlayAni(EMonkeyAni::monkey_animation_fall_red);
    co_await IDownRun();
  }
}

// Moves by speed x frame time each frame, then lands exactly `distance` from the start, so a
// jump always nets one level whatever the frame rate.
eng::Routine MonkeyMg::JumpRun(float distance, float direction) {
  const float startY = Y();
  float covered = 0;
  while (covered < distance) {
    if (Finished()) co_return;
    const float step = speed * eng::Engine::Get().time().deltaTime();
    covered += step;
    SetY(Y() + direction * step);
    co_await eng::NextFrame();
  }
  // The last step can overshoot: at 20 frames per second the 80 down takes two steps of 42.25,
  // 84.5 in all, and is set back to 80. After 338 up that nets 258.
  if (!Finished()) SetY(startY + direction * distance);
}

eng::Routine MonkeyMg::IDownRun() {
  float v = speed;
  float t = 0;
  // A plank touched during the short descent has already set isWoodUp, so the loop is skipped and
  // the landing follows at once.
  while (!Finished() && !isWoodUp && Y() > 0) {
    const float dt = eng::Engine::Get().time().deltaTime();
    t += dt;
    v += t * kTuning.fallGain;
    SetY(Y() - v * dt);
    co_await eng::NextFrame();
  }
  if (Finished()) co_return;
  OnPointWood();
  monkeyState = EMonkeyState::Idle;
  if (woodOffX < -kTuning.balanceOffset) PlayAni(EMonkeyAni::monkey_animation_balance01_red);
  else if (woodOffX > kTuning.balanceOffset) PlayAni(EMonkeyAni::monkey_animation_balance02_red);
  else PlayAni(EMonkeyAni::monkey_animation_idle);
}

void MonkeyMg::OnPointWood() {
  game->PlaySound(false);
  if (Y() <= 0) monkeyWoodIndex = 0;
  const float y = Y();
  // Picks the closest level: 530 snaps to 516, level 2, and anything below the ground to 0.
  int nearest = 0;
  for (int h : heightList)
    if (std::fabs(float(h) - y) < std::fabs(float(nearest) - y)) nearest = h;
  SetY(float(nearest));
}

void MonkeyMg::OnLand(eng::Collider& other) {
  // A rising monkey passes through planks, and isWoodUp lets only the first contact count while
  // the stay trigger keeps firing.
  if (monkeyState != EMonkeyState::Down || isWoodUp || Finished()) return;
  const std::string& name = other.node()->name();
  if (name.find("wood") == std::string::npos) return;
  isWoodUp = true;
  if (name.find("woodEnd") != std::string::npos) {
    // The first landing on the top plank decides the bout: the claim stops both monkeys, so
    // the other one can neither take its own banana nor jump again until the next bout.
    if (!game->ClaimBout(isRed)) return;
    // The claimed bout makes the jump's routine leave before its own landing code, so the snap and
    // the sound happen here.
    OnPointWood();
    PlayAni(EMonkeyAni::monkey_animation_idle);
    const bool red = isRed;
    eng::Ref<MonkeyJumpingGameMg> g = game;
    if (mBananaMg)
      mBananaMg->OnGet(monkeyRt->anchoredPosition() + eng::Vec2{0, kTuning.monkeySize.y * 0.5f}, [g, red] {
        if (g) g->OnGarde(red);
      });
    return;
  }
  if (auto* wood = other.node()->GetComponent<WoodMg>()) {
    OnWood(wood);
    monkeyWoodIndex = wood->woodIndex;
  }
}

void MonkeyMg::OnWood(WoodMg* wood) {
  mWoodMg = wood;
  // Touching a plank at -10 from x 40 gives 50; once the plank is at 30, OnPoint puts the monkey
  // at 80.
  woodOffX = X() - wood->x();
}

void MonkeyMg::OnPoint() {
  if (WoodMg* wood = mWoodMg.get(); wood && monkeyRt) monkeyRt->SetAnchoredPosition({wood->x() + woodOffX, Y()});
}

void MonkeyMg::OnAi() {
  if (aiCutPass) return;
  aiJumpDelayTime += eng::Engine::Get().time().deltaTime();
  if (aiJumpDelayTime <= aiJumpDelayTimeMax) return;
  aiPass = eng::Engine::Get().random().RangeFloat(0, 1) < aiJumpPassGain;
  aiCutPass = true;
  aiJumpDelayTime = 0;
  dp::GameEvent(kGameName, "ai_decision", aiPass ? "good" : "bad");
}

// A decided jump waits for its moment. Planks of one speed keep their phase to each other, so a
// moment that has not come within a whole lap of the planks may never come: after one lap a
// good jump takes any moment that still lands and a bad one goes at once, after two laps a good
// one goes too, so the computer never freezes.
void MonkeyMg::OnAiJump() {
  if (!aiCutPass) return;
  aiAimTime += eng::Engine::Get().time().deltaTime();
  // 4 * 155 / 100 = 6.2 seconds, so the two limits are 6.2 and 12.4.
  const float lap = 4 * kTuning.woodTravel / kTuning.woodSpeed;
  const bool late = aiAimTime > lap;
  if (aiAimTime > 2 * lap || (late && !aiPass)) {
    Jump();
    return;
  }
  const float x = X();
  const float goodReach = late ? kTuning.aiLateReach : kTuning.aiGoodReach;
  const bool planksAbove = monkeyWoodIndex >= 0 && monkeyWoodIndex < int(mWoodMgList.size());
  if (monkeyWoodIndex < kTuning.aiTopFrom && planksAbove) {
    // A level doubles as the index of the plank above it: on the ground, 0, the list gives level
    // 1.
    WoodMg* above = mWoodMgList[size_t(monkeyWoodIndex)].get();
    if (!above) return;
    // A jump goes straight up and takes (338 + 80) / 845, about 0.5 seconds, hence the look-ahead.
    // With d between 10 and 70 neither kind of jump goes yet.
    const float d = std::fabs(x - above->GetPoint(kTuning.aiLookAhead));
    if (aiPass ? d < goodReach : d > kTuning.aiBadReach) Jump();
    return;
  }
  const bool good = std::fabs(x) <= kTuning.aiTopGood;
  const bool bad = std::fabs(x) > kTuning.aiTopBad;
  if (aiPass ? good : bad) Jump();
}

void MonkeyMg::Update() {
  if (!dp::GameMg::Instance().IsGameStart() || !game || game->HasEnded()) return;
  // Comes before the computer's turn, which measures from the carried x.
  OnPoint();
  if (isAi) {
    OnAi();
    OnAiJump();
  }
  const int taps = dp::TapsBySide(eng::Engine::Get().input(), /*blueIsAi=*/isAi).Count(isRed);
  for (int i = 0; i < taps; ++i) Jump();
}

}  // namespace MonkeyJumping
