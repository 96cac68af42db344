/*
 * Drives coroutines that pause on frames, clocks, predicates or other coroutines. A co_await
 * stores what it waits for in the coroutine's promise and gives control back; on later frames Step
 * asks Ready whether that wait is over, and Resume continues the body. Starting, stepping and
 * stopping share one vector of states, and a running routine may add to it.
 */
#include "engine/routine/RoutineRunner.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace eng {
namespace {
// Waits of whole seconds land on frame boundaries only up to floating-point noise.
constexpr double kTimeEpsilon = 1e-6;

Routine::promise_type& PromiseOf(RoutineState& s) { return s.handle.promise(); }

void MarkSuspended(Routine::Handle h, Routine::Wait wait) {
  auto& p = h.promise();
  p.wait = wait;
  p.suspendFrame = Engine::Get().time().frameCount();
}
}  // namespace

// The rethrow recovers the exception's type for the log. Nothing escapes, so the coroutine goes on
// to its final suspend and counts as finished, and a waiting parent continues.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine failed: ") + e.what());
  } catch (...) {
    Log::Error("routine failed");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

void Routine::await_suspend(Handle parent) {
  auto& pp = parent.promise();
  Component* owner = pp.self ? pp.self->owner : nullptr;
  // The child runs to its first wait inside this call. Sharing the parent's owner lets StopAll
  // reach both.
  auto child = Engine::Get().routines().Start(std::move(*this), owner);
  MarkSuspended(parent, Wait::Child);
  pp.child = child;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  auto& t = Engine::Get().time();
  MarkSuspended(h, realtime ? Routine::Wait::RealSeconds : Routine::Wait::Seconds);
  h.promise().wakeTime = (realtime ? t.unscaledTime() : t.time()) + seconds;
}

void WaitFrames::await_suspend(Routine::Handle h) const {
  MarkSuspended(h, Routine::Wait::Frames);
  // At least one frame passes: 3 asked for on frame 10 resumes on 13, while 0 or -2 resumes on 11.
  h.promise().resumeFrame = h.promise().suspendFrame + std::max(1, frames);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  MarkSuspended(h, Routine::Wait::Until);
  h.promise().until = predicate;
}

bool RoutineHandle::Running() const {
  auto s = state_.lock();
  return s && !s->done;
}

void RoutineHandle::Stop() {
  if (auto s = state_.lock()) Engine::Get().routines().Stop(*s);
  state_.reset();
}

RoutineRunner::~RoutineRunner() {
  for (auto& s : states_)
    if (s->handle) s->handle.destroy();
}

std::shared_ptr<RoutineState> RoutineRunner::Start(Routine routine, Component* owner) {
  auto s = std::make_shared<RoutineState>();
  s->handle = routine.Release();
  if (!s->handle) {
    s->done = true;
    return s;
  }
  s->owner = owner;
  if (owner) s->ownerAlive = static_cast<Object*>(owner)->LifeToken();
  // Set before Resume, because a nested co_await reads the owner through self.
  PromiseOf(*s).self = s.get();
  states_.push_back(s);
  Resume(*s);  // runs up to the first wait, as callers expect
  return s;
}

bool RoutineRunner::Ready(RoutineState& s, long frame, double time, double realTime) const {
  auto& p = PromiseOf(s);
  // A wait never ends on the frame it began, even for zero seconds or a predicate that already
  // holds.
  if (frame <= p.suspendFrame) return false;
  switch (p.wait) {
    case Routine::Wait::None: return true;
    case Routine::Wait::Seconds: return time + kTimeEpsilon >= p.wakeTime;
    case Routine::Wait::RealSeconds: return realTime + kTimeEpsilon >= p.wakeTime;
    case Routine::Wait::Frames: return frame >= p.resumeFrame;
    case Routine::Wait::Until: return !p.until || p.until();
    case Routine::Wait::Child: {
      // A parent sits before its child in states_, so a child that ends during Step is noticed on
      // the next one.
      auto c = p.child.lock();
      return !c || c->done;
    }
  }
  return true;
}

void RoutineRunner::Resume(RoutineState& s) {
  s.running = true;
  s.handle.resume();
  s.running = false;
  if (s.handle.done()) s.done = true;
  if (s.done) Finish(s);
}

void RoutineRunner::Finish(RoutineState& s) {
  s.done = true;
  // A routine may stop itself while it runs. Its frame must not be destroyed under it, so only
  // done is set and Resume frees the frame once control returns.
  if (s.handle && !s.running) {
    s.handle.destroy();
    s.handle = nullptr;
  }
}

void RoutineRunner::Step(long frame, double time, double realTime) {
  // Routines started during this pass have already run to their first wait and are left for the
  // next pass. Indexing survives the vector growing.
  size_t n = states_.size();
  for (size_t i = 0; i < n; ++i) {
    auto s = states_[i];  // keeps the state alive while it runs
    if (s->done) continue;
    if (s->owner && s->ownerAlive.expired()) {
      Finish(*s);
      continue;
    }
    if (Ready(*s, frame, time, realTime)) Resume(*s);
  }
  std::erase_if(states_, [](const std::shared_ptr<RoutineState>& s) { return s->done && !s->handle; });
}

void RoutineRunner::Stop(RoutineState& s) { Finish(s); }

void RoutineRunner::StopAll(const Component* owner) {
  for (auto& s : states_)
    if (s->owner == owner && !s->done) Finish(*s);
}

}  // namespace eng
