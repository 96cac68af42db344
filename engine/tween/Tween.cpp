#include "engine/tween/Tween.h"

#include <algorithm>

namespace eng {
namespace {
// Frame times summed in floats fall a hair short of round durations; without this slack a
// one-second tween at 60 frames per second would end one frame late.
constexpr float kTimeSlack = 1e-5f;
}  // namespace

Tween::Tween(const Object* target, float duration)
    : target_(target), hasTarget_(target != nullptr), duration_(std::max(0.f, duration)) {
  if (target) targetAlive_ = target->LifeToken();
}

float Tween::FullDuration() const {
  if (loops_ < 0) return -1;
  return delay_ + duration_ * float(LoopCount());
}

bool Tween::TargetAlive() const {
  if (!hasTarget_) return true;
  auto alive = targetAlive_.lock();
  return alive && *alive;
}

bool Tween::Advance(float dt) {
  if (killed_) return false;
  if (!TargetAlive()) {
    MarkKilled(false);
    return false;
  }
  if (!paused_ && !completed_) Seek(elapsed_ + dt);
  return !killed_;
}

void Tween::Seek(float elapsed) {
  if (!TargetAlive()) return;
  elapsed_ = elapsed;
  float t = elapsed - delay_;
  if (t < -kTimeSlack) return;
  t = std::max(t, 0.f);
  if (!begun_) {
    begun_ = true;
    Begin();
  }
  bool done = false;
  int loop = 0;
  float local = duration_;
  if (loops_ >= 0 && t >= duration_ * float(LoopCount()) - kTimeSlack) {
    loop = LoopCount() - 1;
    done = true;
  } else if (duration_ > 0) {
    loop = int((t + kTimeSlack) / duration_);
    local = std::max(0.f, t - float(loop) * duration_);
  }
  if (loop != lastLoop_) {
    if (loop > lastLoop_) ApplyAt(duration_, lastLoop_);  // the loop being left ends where it should
    lastLoop_ = loop;
    OnLoop(loop, loopType_ == LoopType::Yoyo && loop % 2 != 0);
  }
  ApplyAt(local, loop);
  if (killed_) return;  // a sequence's callback may have killed it
  if (onUpdate_) {
    auto fn = onUpdate_;  // a copy: the callback may replace or drop it
    fn();
  }
  if (done && !completed_) Finish();
  else if (!done) completed_ = false;
}

void Tween::ApplyAt(float loopTime, int loopIndex) {
  bool backwards = loopType_ == LoopType::Yoyo && loopIndex % 2 != 0;
  float local = backwards ? duration_ - loopTime : loopTime;
  if (DrivesByTime()) ApplyTime(local);
  else Apply(Evaluate(ease_, duration_ > 0 ? local / duration_ : 1.f));
}

void Tween::Finish() {
  completed_ = true;
  if (onComplete_) {
    auto fn = onComplete_;
    fn();
  }
  // The callback may have restarted or killed the tween itself.
  if (completed_ && autoKill_ && !nested_ && !killed_) MarkKilled(true);
}

void Tween::Rewind() {
  elapsed_ = 0;
  lastLoop_ = 0;
  completed_ = false;
  if (!begun_ || !TargetAlive()) return;
  OnRewind();
  if (!DrivesByTime()) ApplyAt(0, 0);
}

void Tween::Restart() {
  if (killed_) return;
  Rewind();
  paused_ = false;
}

void Tween::Complete() {
  if (killed_ || completed_) return;
  if (!TargetAlive()) {
    MarkKilled(false);
    return;
  }
  if (loops_ >= 0) {
    Seek(delay_ + duration_ * float(LoopCount()));
    return;
  }
  // An endless tween completes at the end of the loop it is in.
  if (!begun_) Seek(delay_);
  ApplyAt(duration_, lastLoop_);
  if (!killed_) Finish();
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete) Complete();
  if (!killed_) MarkKilled(true);
}

void Tween::MarkKilled(bool runCallbacks) {
  killed_ = true;
  OnKilled();
  auto onKill = std::move(onKill_);
  // Dropping the callbacks also breaks cycles of callbacks that hold their own tween.
  onComplete_ = nullptr;
  onUpdate_ = nullptr;
  onKill_ = nullptr;
  if (runCallbacks && onKill) onKill();
}

}  // namespace eng
