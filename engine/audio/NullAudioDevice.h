#pragma once
#include "engine/audio/AudioDevice.h"
#include "engine/audio/VoiceClock.h"

namespace eng {

/// The silent device of headless runs: it plays nothing but keeps time (VoiceClock), so "is
/// playing" answers as it would with sound.
class NullAudioDevice : public AudioDevice {
 public:
  int Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(int voice) override { clock_.Stop(voice); }
  void SetVolume(int voice, float volume) override {}
  bool IsPlaying(int voice) const override { return clock_.IsPlaying(voice); }
  void Update(double now) override { clock_.Update(now); }
  void PauseAll(bool paused) override { clock_.Pause(paused); }

 private:
  VoiceClock clock_;
  int nextVoice_ = 0;
};

}  // namespace eng
