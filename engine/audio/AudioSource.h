#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace eng {

/// A component that plays clips: one main clip (play, loop, stop) plus one-shots that overlap
/// freely. Only an active and enabled source plays; switching it off stops all its sounds.
/// Every play is reported to the trace as a "sound" event with the clip's name; while its
/// channel is muted (AudioDevice::muted) a source plays nothing and reports nothing.
class AudioSource : public Component {
 public:
  const AudioClip* clip = nullptr;
  bool loop = false;
  float volume = 1;
  bool playOnAwake = false;
  /// Effects by default; a screen's music says Music. A muted channel plays nothing.
  AudioChannel channel = AudioChannel::Effects;

  /// (Re)starts the main clip.
  void Play();
  /// Plays a clip over whatever already sounds, at volume × volumeScale.
  void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
  /// Stops the main clip and every one-shot.
  void Stop();
  /// True while the main clip or any one-shot sounds.
  bool isPlaying() const;
  void SetVolume(float v);

  void Start() override;
  void OnDisable() override;

 private:
  struct OneShot {
    int voice;
    float volumeScale;
  };
  void ForgetFinishedOneShots();

  int voice_ = -1;
  std::vector<OneShot> oneShots_;
};

}  // namespace eng
