/*
 * Runs the bouts as a tug of war over one number, the anchored y of the bull pair. Update ages the
 * idle timers, lets the computer tap and then routes the players' taps; every tap ends in Push,
 * which restarts the effects and has onDist move the pair. A pair that reaches a gate goes through
 * GameEnd, which scores the bout and either sets up the next with Init or closes the game.
 * GameIndex also tells Update, in the middle of a frame, that a bout has just been decided.
 */
#include "games/bullfight/BullFightGameMg.h"

#include <algorithm>
#include <cmath>

#include "core/GameBoxMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "games/bullfight/BullfightTemplate.h"
#include "games/bullfight/TapRipples.h"
#include "util/GameEvent.h"
#include "util/NumberUtil.h"
#include "util/Sides.h"
#include "util/TapsBySide.h"

namespace BullFightGame {
namespace {
// These must match the names under which the template adds the animator states.
constexpr const char* kRedIdle = "cattle01";
constexpr const char* kRedPush = "cattle";
constexpr const char* kBlueIdle = "bull01";
constexpr const char* kBluePush = "bull";

const char* StateName(BullFightGameMg::EAniType type, bool red) {
  const bool run = type == BullFightGameMg::EAniType::Run;
  return red ? (run ? kRedPush : kRedIdle) : (run ? kBluePush : kBlueIdle);
}
}  // namespace

bool BullFightGameMg::Playing() { return dp::GameMg::Instance().IsGameStart(); }

eng::Text* BullFightGameMg::RedScoreText() const { return GardeText.get(); }
eng::Text* BullFightGameMg::BlueScoreText() const { return GardeEnemyText.get(); }

void BullFightGameMg::Start() {
  GameStart();
  Init();
  StartRoutine(Flash());
}

void BullFightGameMg::GameStart() {
  GameIndex = 0;
  GardeVal = GardeEnemyVal = 0;
  if (GardeText) GardeText->SetText("00");
  if (GardeEnemyText) GardeEnemyText->SetText("00");
}

void BullFightGameMg::Init() {
  if (GameBoxRt) GameBoxRt->SetAnchoredPosition({0, 0});
  // At 1 the timer starts past flashShown (0.3), so the flash stays hidden until Push sets it to
  // 0.
  TipsLostTime = kTuning.TipsLostTime;
  if (TriggerIcoGo) TriggerIcoGo->SetActive(false);
  redPlayType = bluePlayType = EAniType::Idle;
  if (RedAnimator) RedAnimator->Play(StateName(EAniType::Idle, true));
  if (BlueAnimator) BlueAnimator->Play(StateName(EAniType::Idle, false));
  redClickTime = blueClickTime = 0;
  auto& gm = dp::GameMg::Instance();
  IsAi = gm.PkType == dp::EPKType::AI;
  if (IsAi) {
    const int mode = gm.ModeIndex();
    // A mode outside the table leaves the interval as it was, at first the tuning's 1 second.
    if (mode >= 0 && mode < int(kTuning.aiClickTimes.size())) aiClickTime = kTuning.aiClickTimes[size_t(mode)];
  }
}

void BullFightGameMg::Update() {
  if (ended_ || !Playing()) return;
  const dp::TapsBySide taps(eng::Engine::Get().input(), IsAi);
  // Taken before onAiClick, because the computer's own tap can decide the bout and the players'
  // taps of that frame must then be dropped.
  const int bout = GameIndex;
  onPlayStopAni();
  onAiClick();
  for (const dp::SideTap& tap : taps.taps()) {
    // Presses of a frame in which the bout was already decided belong to no bout.
    if (GameIndex != bout || !Playing()) return;
    if (tap.pointed && Ripples) Ripples->Show(tap.point, tap.red);
    onMouseClick(tap.point.y);
  }
}

eng::Routine BullFightGameMg::Flash() {
  for (;;) {
    co_await eng::WaitSeconds{kTuning.flashTick};
    onTriggerAni();
  }
}

// After a push the timer reads 0.1, 0.2 and 0.3 on the next ticks, and the third hides the flash.
// The ticks don't start with the push, so it shows for 0.2 to 0.3 seconds.
void BullFightGameMg::onTriggerAni() {
  TipsLostTime += kTuning.flashTick;
  if (TriggerIcoGo) TriggerIcoGo->SetActive(TipsLostTime < kTuning.flashShown);
}

void BullFightGameMg::onPlayStopAni() {
  const float dt = eng::Engine::Get().time().deltaTime();
  redClickTime += dt;
  blueClickTime += dt;
  if (redClickTime > kTuning.idleAfter) playAni(EAniType::Idle, dp::EPkRole::RED);
  if (blueClickTime > kTuning.idleAfter) playAni(EAniType::Idle, dp::EPkRole::BLUE);
}

void BullFightGameMg::onAiClick() {
  if (!IsAi) return;
  beAiClickTime += eng::Engine::Get().time().deltaTime();
  if (beAiClickTime < aiClickTime) return;
  // Carry the part of the frame past the tap over to the next interval: starting again from
  // zero would lose up to a frame per tap and slow the hard computer from 8 to 7.5 taps a
  // second at 60 frames a second. Carry one interval at most: after a run of slow frames the
  // computer would otherwise tap every frame until it had caught up.
  beAiClickTime = std::min(beAiClickTime - aiClickTime, aiClickTime);
  onBlueClick();
}

// A tap exactly on the middle line counts as blue's. Against the computer, taps in the upper half
// do nothing.
void BullFightGameMg::onMouseClick(float y) {
  if (y < eng::Engine::CanvasSize().y / 2) Push(dp::EPkRole::RED);
  else if (!IsAi) onBlueClick();
}

void BullFightGameMg::onBlueClick() { Push(dp::EPkRole::BLUE); }

void BullFightGameMg::Push(dp::EPkRole role) {
  const bool red = role == dp::EPkRole::RED;
  playAni(EAniType::Run, role);
  TipsLostTime = 0;
  if (TriggerIcoGo) {
    TriggerIcoGo->SetActive(true);
    // Fast taps interrupt a running punch; without the reset to 1 the next one would start from
    // whatever scale was left.
    eng::tween::Kill(TriggerIcoGo.get());
    TriggerIcoGo->SetLocalScale(1);
    // The flash star has ten points, 36 degrees apart, so 18 puts blue's points between red's.
    TriggerIcoGo->SetLocalRotation(float(GameIndex * 37 + (red ? 0 : 18)));
    eng::tween::PunchScale(TriggerIcoGo.get(), {0.35f, 0.35f}, 0.2f, 6);
  }
  (red ? redClickTime : blueClickTime) = 0;
  PlayOnce((red ? RedAudioSource : BlueAudioSource).get());
  // Has to stay last: a winning step runs Init from in here, and anything set afterwards, such as
  // the Run state, would leak into the next bout.
  onDist(role);
}

void BullFightGameMg::PlayOnce(eng::AudioSource* source) const {
  if (!source || source->isPlaying()) return;
  source->Play();
}

void BullFightGameMg::onDist(dp::EPkRole role) {
  if (!GameBoxRt) return;
  eng::Vec2 at = GameBoxRt->anchoredPosition();
  at.y += role == dp::EPkRole::RED ? distMove : -distMove;
  GameBoxRt->SetAnchoredPosition(at);
  // With 15 units a tap, 26 taps more than the other side give 390 and the 27th gives 405, past
  // the gate at 400.
  if (std::fabs(at.y) >= kTuning.winDist) GameEnd(at.y > 0);
}

void BullFightGameMg::playAni(EAniType type, dp::EPkRole role) {
  const bool red = role == dp::EPkRole::RED;
  EAniType& current = red ? redPlayType : bluePlayType;
  // Lets callers ask on every frame or tap without starting the running state over.
  if (current == type) return;
  current = type;
  if (eng::Animator* animator = (red ? RedAnimator : BlueAnimator).get()) animator->Play(StateName(type, red));
}

void BullFightGameMg::OnGarde(bool isRedWin) {
  int32_t& bouts = isRedWin ? GardeVal : GardeEnemyVal;
  ++bouts;
  if (eng::Text* text = (isRedWin ? GardeText : GardeEnemyText).get()) {
    text->SetText(dp::NumberUtil::NumToStringShow(bouts));
    eng::tween::Kill(text->node());
    text->node()->SetLocalScale(1);
    eng::tween::PunchScale(text->node(), {0.5f, 0.5f}, 0.5f, 6);
  }
}

void BullFightGameMg::GameEnd(bool isRedWin) {
  if (ended_) return;
  ++GameIndex;
  OnGarde(isRedWin);
  dp::GameEvent(kGameName, "bout_won", dp::Sides::Name(isRedWin));
  PlayOnce(BoutAudioSource.get());
  // At 1-1 a third bout is played, so one side is strictly ahead when the game ends.
  if (GardeVal < kTuning.boutsToWin && GardeEnemyVal < kTuning.boutsToWin) {
    Init();
    RefreshGame();
    return;
  }
  EndGame();
}

void BullFightGameMg::EndGame() {
  ended_ = true;
  dp::GameMg::Instance().SetIsGameStart(false);
  // The callback captures the node's reference instead of this, and tests it before use, since the
  // host decides when to call.
  eng::Ref<eng::Node> self = node();
  if (auto* host = dp::GameBoxMg::Instance())
    host->GameEnd(GardeVal >= GardeEnemyVal, [self] { if (self) self->Destroy(); });
}

void BullFightGameMg::RefreshGame() {
  if (auto* host = dp::GameBoxMg::Instance()) host->RefreshGame();
}

}  // namespace BullFightGame
