#include "engine/audio/VoiceClock.h"

#include <iterator>

namespace eng {
namespace {
// Frame times summed in floating point must not keep a sound one frame too long.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

void VoiceClock::Start(int voice, double length, bool loop) { voices_[voice] = Voice{length, -1, loop}; }

void VoiceClock::Update(double now) {
  if (lastNow_ >= 0 && !paused_ && now > lastNow_) clock_ += now - lastNow_;
  lastNow_ = now;
  // Sounds start with the frame they were played in: the frame's time is only known here.
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    if (v.started < 0) v.started = clock_;
    bool over = !v.loop && clock_ - v.started >= v.length - kTimeTolerance;
    it = over ? voices_.erase(it) : std::next(it);
  }
}

}  // namespace eng
