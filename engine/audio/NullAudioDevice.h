#pragma once
#include <unordered_map>

#include "engine/audio/AudioDevice.h"

namespace eng {

/// The silent device of headless runs: it plays nothing but keeps time, so a clip "is playing"
/// until its length has passed on the clock given to Update, and a loop until it is stopped.
/// Time spent paused does not count, as a paused mixer holds its sounds too.
class NullAudioDevice : public AudioDevice {
 public:
  int Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override {}
  bool IsPlaying(int voice) const override;
  void Update(double now) override;
  void PauseAll(bool paused) override { paused_ = paused; }

 private:
  struct Voice {
    double length = 0;
    double started = -1;  ///< on the play clock; -1 until the frame it was played in ends
    bool loop = false;
  };
  std::unordered_map<int, Voice> voices_;
  int nextVoice_ = 0;
  double clock_ = 0;     ///< unscaled time, less the time spent paused
  double lastNow_ = -1;  ///< the time of the previous Update (-1 before the first)
  bool paused_ = false;
};

}  // namespace eng
