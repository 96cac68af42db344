/*
 * Runs one mole's cycle: a random wait below, a rise, a random stay, a fall, then a new colour and
 * the next wait. Waits are coroutines and moves are tweens whose completion calls the next stage,
 * with MouseState telling the stages whether a hit has come between. A hit breaks the cycle, and
 * after a pause Init starts it over. Against the computer, each finished rise also schedules one
 * possible computer hit.
 */
#include "games/whackamole/MouseBoxMg.h"

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "games/whackamole/PuffAniMg.h"
#include "games/whackamole/WhackamoleGameMg.h"
#include "games/whackamole/WhackamoleTuning.h"

namespace WhackamoleGame {
namespace {
float Draw(Span s) { return eng::Engine::Get().random().RangeFloat(s.min, s.max); }

// A missing node or component just means no puff; the cycle doesn't depend on it.
void PlayPuff(const eng::Ref<eng::Node>& n, float seconds) {
  if (auto* puff = n ? n->GetComponent<PuffAniMg>() : nullptr) puff->Play(seconds);
}

void StopPuff(const eng::Ref<eng::Node>& n) {
  if (auto* puff = n ? n->GetComponent<PuffAniMg>() : nullptr) puff->Stop();
}

bool Playing() { return dp::GameMg::Instance().IsGameStart(); }
}  // namespace

void MouseBoxMg::Awake() {
  Init();
  const int mode = dp::GameMg::Instance().ModeIndex();
  aiHitBlueGain = kTuning.aiHitBlueGain[size_t(mode)];
  aiHitRedGain = kTuning.aiHitRedGain[size_t(mode)];
}

// Serves both the first start and the reset after a hit. The tween must stop before the box is put
// down, or it would go on moving it.
void MouseBoxMg::Init() {
  MouseType = EMouseType::Die;
  MouseState = EMouseState::Hide;
  StopPuff(showAniGo);
  StopPuff(hideAniGo);
  if (shadowGo) shadowGo->SetActive(false);
  StopMove();
  if (moveBoxRt) moveBoxRt->SetAnchoredPosition({0, kTuning.moveBoxDownY});
  RefreshGame();
}

void MouseBoxMg::RefreshGame() {
  const bool red = eng::Engine::Get().random().Value01() < kTuning.RedChance;
  MouseType = red ? EMouseType::Red : EMouseType::Blue;
  if (mouseImg) {
    mouseImg->SetPicture(red ? redSpr : buleSpr);
    // Each mole faces the player who hits it: blue's read upright from across the device.
    const bool across = !red && dp::GameMg::Instance().PkType == dp::EPKType::User;
    mouseImg->node()->SetLocalRotation(across ? 180.f : 0.f);
  }
  // One wait at a time, and a computer click still pending from the last mole must not land on
  // this one.
  CShow.Stop();
  CAiDelayClick.Stop();
  CShow = StartRoutine(WaitToShow());
}

eng::Routine MouseBoxMg::WaitToShow() {
  eng::WaitUntil started([] { return Playing(); });
  co_await started;
  co_await eng::WaitSeconds{Draw(kTuning.ShowWait)};
  if (MouseState != EMouseState::Die) OnShow();
}

void MouseBoxMg::OnShow() {
  PlayPuff(showAniGo, kTuning.ShowAniTime);
  if (auto* game = WhackamoleGameMg::Instance()) game->PlaySound(EMouseSound::show);
  MoveTo(0, kTuning.RiseTime, eng::Ease::OutBack, &MouseBoxMg::RiseDone);
}

// Until the rise completes the state is still Hide, so a rising mole can't be hit.
void MouseBoxMg::RiseDone() {
  if (shadowGo) shadowGo->SetActive(true);
  MouseState = EMouseState::Show;
  CHide.Stop();
  CHide = StartRoutine(StayUp());
  OnAi();
}

eng::Routine MouseBoxMg::StayUp() {
  co_await eng::WaitSeconds{Draw(kTuning.StayUp)};
  if (MouseState != EMouseState::Die) OnHide();
}

// The state stays Show during the fall, so a falling mole can still be hit.
void MouseBoxMg::OnHide() {
  PlayPuff(hideAniGo, kTuning.HideAniTime);
  MoveTo(kTuning.moveBoxDownY, kTuning.FallTime, eng::Ease::InQuad, &MouseBoxMg::FallDone);
}

void MouseBoxMg::FallDone() {
  MouseState = EMouseState::Hide;
  if (shadowGo) shadowGo->SetActive(false);
  RefreshGame();
}

// Only a mole that is up can be hit, and only while play runs: no point comes before the
// start or after the end.
bool MouseBoxMg::Hittable() const {
  return MouseType != EMouseType::Die && MouseState == EMouseState::Show && Playing();
}

// Setting Die before anything else can call in again makes Hittable refuse further hits until the
// reset, so a mole scores once.
void MouseBoxMg::OnHit() {
  if (!Hittable()) return;
  const bool red = MouseType == EMouseType::Red;
  if (animator) animator->Play("startAni");
  if (mouseImg) mouseImg->SetPicture(hitSpr);
  MouseState = EMouseState::Die;
  CHide.Stop();
  CShow.Stop();
  // A mole hit on its way down stays where it was struck; left running, the fall would also
  // finish its cycle and start a second wait beside the one the reset starts.
  StopMove();
  StartRoutine(AfterHit());
  if (auto* game = WhackamoleGameMg::Instance()) {
    game->OnGarde(red);
    game->PlaySound(EMouseSound::pia);
  }
}

eng::Routine MouseBoxMg::AfterHit() {
  co_await eng::WaitSeconds{kTuning.HitPause};
  Init();
  // Must follow Init, which stops both puffs.
  PlayPuff(hideAniGo, kTuning.HideAniTime);
}

void MouseBoxMg::OnAi() {
  if (dp::GameMg::Instance().PkType != dp::EPKType::AI) return;
  aiDelayHitTime = Draw(kTuning.aiDelayHitTime[size_t(dp::GameMg::Instance().ModeIndex())]);
  CAiDelayClick.Stop();
  CAiDelayClick = StartRoutine(AiDelayClick(aiDelayHitTime));
}

// Makes one draw per rise: with a gain of 0.25, a draw of 0.2 hits and 0.3 leaves the mole alone.
// A mole already struck or back down is skipped.
eng::Routine MouseBoxMg::AiDelayClick(float seconds) {
  co_await eng::WaitSeconds{seconds};
  if (MouseState != EMouseState::Show) co_return;
  const float r = eng::Engine::Get().random().RangeFloat(0, 1);
  const float gain = MouseType == EMouseType::Blue ? aiHitBlueGain : aiHitRedGain;
  if (r < gain) OnHit();
}

// Replaces any running move, so one tween at a time drives the box; done runs only if this one
// finishes.
void MouseBoxMg::MoveTo(float y, float seconds, eng::Ease ease, void (MouseBoxMg::*done)()) {
  StopMove();
  if (!moveBoxRt) return;
  move_ = eng::tween::AnchorMoveY(moveBoxRt.get(), y, seconds);
  move_->SetEase(ease).OnComplete([this, done] { (this->*done)(); });
}

void MouseBoxMg::StopMove() {
  if (move_) move_->Kill();
  move_.reset();
}

}  // namespace WhackamoleGame
