#pragma once
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace eng {

/// What a source plays: short effects, or the music behind a screen. Each can be muted.
enum class AudioChannel { Effects, Music };

/// Plays clips. The SDL_mixer device plays them for real; the null device only keeps time,
/// so "is playing" still answers in headless runs. Every play is reported to the trace as a
/// "sound" event with the clip's name, by the device, so no caller can play unreported.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// Reports the clip to the trace; returns a voice id, or -1 when nothing could be played.
  virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  /// Called once per frame with the frame's unscaled time.
  virtual void Update(double now) = 0;
  virtual void PauseAll(bool paused) = 0;

  /// The sound switch: asked before every play of a source, so a muted clip is not played at
  /// all (and leaves no "sound" event). The game points it at its stored switches; unset,
  /// nothing is muted. Engine::SetAudio carries it over to a new device.
  std::function<bool(AudioChannel)> muted;
  bool IsMuted(AudioChannel channel) const { return muted && muted(channel); }

  static std::unique_ptr<AudioDevice> CreateMixer();  ///< null device when the mixer cannot open
  static std::unique_ptr<AudioDevice> CreateNull();

 protected:
  /// Every device's Play calls this first: the trace shows what the game asked to hear.
  static void ReportPlay(const AudioClip& clip);
};

}  // namespace eng
