/*
 * Advances one named state per Update: time moves first, then the pose is applied, then the events
 * now due go out. Handlers run in the middle of this and may call Play or Stop, so each Emit
 * compares playId_ before and after, and a false result unwinds Update without touching the new
 * state.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {

void Animator::AddState(AnimState state) {
  // FireDue walks events by index and stops at the first one not yet due, so they must be in time
  // order; stable keeps the given order for equal times.
  std::stable_sort(state.events.begin(), state.events.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string name = state.name;
  states_[name] = std::move(state);
}

void Animator::Play(const std::string& name) {
  auto it = states_.find(name);
  if (it == states_.end()) {
    Log::Warning("animator on " + (node() ? node()->name() : std::string("?")) + " has no state " + name);
    return;
  }
  ++playId_;
  current_ = name;
  time_ = 0;
  nextEvent_ = 0;
  playing_ = true;
  ApplyPose(it->second);
}

void Animator::Stop() {
  ++playId_;
  playing_ = false;
}

float Animator::normalizedTime() const {
  auto it = states_.find(current_);
  if (it == states_.end()) return 0;
  return it->second.duration > 0 ? time_ / it->second.duration : 1;
}

void Animator::Update() {
  if (!playing_) return;
  auto it = states_.find(current_);
  if (it == states_.end()) return;
  const AnimState& state = it->second;
  const auto& clock = Engine::Get().time();
  float dt = (unscaled ? clock.unscaledDeltaTime() : clock.deltaTime()) * speed;
  if (dt <= 0) return;
  time_ += dt;

  if (state.loop) {
    if (state.duration <= 0) return;  // a pose with no length: nothing moves, nothing ends
    // A long frame may span several passes; each one fires its events.
    while (time_ >= state.duration) {
      float carry = time_ - state.duration;
      // Pinning the time to the end fires this pass's remaining events and no later ones. With
      // duration 1 and time 1.2, carry is 0.2 and the next pass resumes there.
      time_ = state.duration;
      if (!FireDue(state)) return;
      time_ = carry;
      nextEvent_ = 0;
    }
    ApplyPose(state);
    FireDue(state);
    return;
  }
  if (time_ < state.duration) {
    ApplyPose(state);
    FireDue(state);
    return;
  }
  time_ = std::max(0.f, state.duration);
  // Cleared before any handler runs, so a Play from a handler leaves it true.
  playing_ = false;
  ApplyPose(state);
  if (FireDue(state)) Emit("end");
}

bool Animator::FireDue(const AnimState& state) {
  while (nextEvent_ < state.events.size() && state.events[nextEvent_].first <= time_) {
    // The index moves on before the handler runs; otherwise it would disturb the reset done by a
    // Play inside it.
    if (!Emit(state.events[nextEvent_++].second)) return false;
  }
  return true;
}

bool Animator::Emit(const std::string& name) {
  uint64_t id = playId_;
  std::string copy = name;  // the handler may replace the state that owns the name
  onEvent(copy);
  return playId_ == id;
}

void Animator::ApplyPose(const AnimState& state) {
  if (state.apply && node()) state.apply(node(), time_);
}

}  // namespace eng
