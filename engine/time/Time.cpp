#include "engine/time/Time.h"

#include <algorithm>

namespace eng {

int Time::BeginFrame(float realDelta) {
  ++frame_;
  unscaledDelta_ = std::clamp(realDelta, 0.f, kMaxFrameDelta);
  unscaledTime_ += unscaledDelta_;
  frameDelta_ = unscaledDelta_ * timeScale_;
  deltaTime_ = frameDelta_;
  time_ += frameDelta_;
  int steps = 0;
  // Fixed steps catch game time up with the frame; a tiny tolerance keeps 0.02 s steps from
  // slipping a frame through rounding.
  while (fixedTime_ + kFixedDelta <= time_ + 1e-7) {
    fixedTime_ += kFixedDelta;
    ++steps;
  }
  return steps;
}

void Time::EnterFixedStep(bool on) {
  inFixed_ = on;
  deltaTime_ = on ? kFixedDelta : frameDelta_;
}

}  // namespace eng
