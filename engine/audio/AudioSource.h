#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace eng {

/// A component that plays clips: one main clip (play, loop, stop) plus one-shots.
class AudioSource : public Component {
 public:
  const AudioClip* clip = nullptr;
  bool loop = false;
  float volume = 1;
  bool playOnAwake = false;

  void Play();
  void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
  void Stop();
  bool isPlaying() const;
  void SetVolume(float v);

  void Start() override;
  void OnDisable() override;

 private:
  int voice_ = -1;
  std::vector<int> oneShots_;
};

}  // namespace eng
