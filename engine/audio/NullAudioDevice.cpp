/*
 * Times voices by clip length alone, with no samples rendered.
 */
#include "engine/audio/NullAudioDevice.h"

#include <climits>

namespace eng {

int NullAudioDevice::Play(const AudioClip& clip, float, bool loop) {
  ReportPlay(clip);
  if (clip.empty()) return -1;
  // Wrapping to 0 keeps ids apart from -1.
  nextVoice_ = nextVoice_ == INT_MAX ? 0 : nextVoice_ + 1;
  clock_.Start(nextVoice_, clip.Seconds(), loop);
  return nextVoice_;
}

}  // namespace eng
