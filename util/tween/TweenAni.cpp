/*
 * Plays a front and a back progress tween, each running from 0 to 1, and passes every step to a
 * set of ITweener effects. Life-cycle callbacks go through RunTween and code goes through Play;
 * both record the starting direction and then call Run. When a leg completes, its handler uses
 * runType and that direction to start another leg or raise a signal.
 */
#include "util/tween/TweenAni.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace FrameWork {

void TweenAni::Collect(eng::Node* n) {
  if (!n) return;
  // Skipping this object matters because its own FrontSet and BackSet call Broadcast, which would
  // recurse without end. The set drops duplicates when a node is listed twice.
  for (auto& c : n->components())
    if (auto* t = dynamic_cast<ITweener*>(c.get()); t && t != this) tweeners_.insert(t);
}

void TweenAni::Awake() {
  Collect(node());
  for (auto& target : Targets) Collect(target.get());
  RunTween(RunTimeFunc::WhenCreated);
}

void TweenAni::Start() { RunTween(RunTimeFunc::BeforeFirstFrame); }

void TweenAni::OnEnable() {
  CanDisable = true;
  RunTween(RunTimeFunc::WhenEnabled);
}

void TweenAni::OnDisable() {
  if (StopOnDisable) {
    Stop();
    return;
  }
  // OnEnable arms this flag, so the disable run starts at most once per enable.
  if (!CanDisable) return;
  CanDisable = false;
  RunTween(RunTimeFunc::WhenDisabled);
}

void TweenAni::RunTween(RunTimeFunc trigger) {
  if (runTimeFunc != trigger) return;
  CurrRunDirStart = runDirStart;
  Run(runDirStart);
}

void TweenAni::Play(RunDir runDir) {
  if (runTimeFunc != RunTimeFunc::Script && !CanScriptPlay) return;
  CurrRunDirStart = runDir;
  Run(runDir);
}

void TweenAni::Run(RunDir dir) {
  // Both legs drive the same effects, so neither may still be running when one restarts.
  if (front_) front_->Pause();
  if (back_) back_->Pause();
  (dir == RunDir::Back ? Back() : Front()).Restart();
}

void TweenAni::Stop() {
  if (front_) front_->Pause();
  if (back_) back_->Pause();
}

bool TweenAni::Playing() const { return (front_ && front_->IsPlaying()) || (back_ && back_->IsPlaying()); }

eng::TweenRef TweenAni::Build(bool front) {
  // Duration, delay and ease are read once, here: later changes do not reach a built tween.
  auto t = eng::tween::FromTo(this, 0, 1, front ? frontDuration : backDuration,
                              [this, front](float p) { front ? FrontSet(p, EnterActiveOnRun) : BackSet(p, EnterActiveOnRun); });
  // Auto-kill is off because finished tweens are kept and restarted.
  t->SetEase(front ? frontEase : backEase).SetDelay(front ? frontDelay : backDelay).SetAutoKill(false);
  t->OnComplete([this, front] { front ? FrontCompolete() : BackCompolete(); });
  t->Pause();
  return t;
}

eng::Tween& TweenAni::Front() {
  if (!front_) front_ = Build(true);
  return *front_;
}

eng::Tween& TweenAni::Back() {
  if (!back_) back_ = Build(false);
  return *back_;
}

void TweenAni::FrontCompolete() {
  switch (runType) {
    case RunType::Once:
      // Once plays two legs: started with Front, the front end restarts Back, and the back end
      // then raises onCompoleted.
      if (CurrRunDirStart == RunDir::Back) onCompoleted();
      else Back().Restart();
      break;
    case RunType::Loop:
      // Either leg adds one, so front plus back makes 2 and counts as one loop.
      if (++LoopTimes == 2) {
        LoopTimes = 0;
        oneLoopCompoleted();
      }
      Back().Restart();
      break;
    case RunType::SingleOnce: onCompoleted(); break;
    case RunType::SingleLoop:
      oneLoopCompoleted();
      Front().Restart();
      break;
  }
}

void TweenAni::BackCompolete() {
  switch (runType) {
    case RunType::Once:
      if (CurrRunDirStart == RunDir::Front) onCompoleted();
      else Front().Restart();
      break;
    case RunType::Loop:
      if (++LoopTimes == 2) {
        LoopTimes = 0;
        oneLoopCompoleted();
      }
      Front().Restart();
      break;
    case RunType::SingleOnce: onCompoleted(); break;
    case RunType::SingleLoop:
      oneLoopCompoleted();
      Back().Restart();
      break;
  }
}

void TweenAni::Broadcast(float p, bool front) {
  try {
    for (ITweener* t : tweeners_) front ? t->FrontSet(p, EnterActiveOnRun) : t->BackSet(p, EnterActiveOnRun);
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("tween effect failed: ") + e.what());
  }
}

void TweenAni::ReSetRefrence() {
  // The tween callbacks capture this, so they are killed before the references go. The next run
  // rebuilds them with current settings.
  if (front_) front_->Kill();
  if (back_) back_->Kill();
  front_.reset();
  back_.reset();
}

}  // namespace FrameWork
