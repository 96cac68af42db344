#include "engine/audio/NullAudioDevice.h"

#include <climits>

namespace eng {
namespace {
// Frame times summed in floating point must not keep a sound one frame too long.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

int NullAudioDevice::Play(const AudioClip& clip, float, bool loop) {
  ReportPlay(clip);
  if (clip.empty()) return -1;
  nextVoice_ = nextVoice_ == INT_MAX ? 0 : nextVoice_ + 1;
  voices_[nextVoice_] = Voice{clip.Seconds(), -1, loop};
  return nextVoice_;
}

void NullAudioDevice::Stop(int voice) { voices_.erase(voice); }

bool NullAudioDevice::IsPlaying(int voice) const { return voices_.count(voice) > 0; }

void NullAudioDevice::Update(double now) {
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
