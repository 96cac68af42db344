#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace dp {

enum class ESoundName : int32_t { game_sound_tap = 0 };

/// Interface sounds and the background music, on an "AudioManger" object made on first use.
class SoundUtil : public eng::Component {
 public:
  static SoundUtil& Instance();

  eng::Ref<eng::AudioSource> bgSource, soundSource;
  const eng::AudioClip* bgMusicClip = nullptr;
  std::vector<const eng::AudioClip*> soundAudioClips;

  bool IsMute() const { return isMute_; }
  void SetIsMute(bool m);
  void Init();
  void SetSound() { Init(); }
  void PlaySoundClip(ESoundName name, float volumeScale = 1);
  void PlayBGMusic();
  void StopBgMusic();

  void Awake() override;

 private:
  bool isMute_ = false;
};

}  // namespace dp
