#pragma once
#include "engine/scene/Component.h"

namespace eng {
class AudioSource;
class Resources;
struct AudioClip;
}  // namespace eng

namespace ShootGame {

inline constexpr const char* kClipShoot = "Sound/ShootGame/shoot";
inline constexpr const char* kClipShooted = "Sound/ShootGame/shooted";

/// The gallery's two sounds: a shot fired and a target hit, at `audioVolume`.
class Sounds : public eng::Component {
 public:
  eng::Ref<eng::AudioSource> audioSource;
  float audioVolume = 0.8f;
  const eng::AudioClip* shootClip = nullptr;
  const eng::AudioClip* shootedClip = nullptr;

  void PlayShoot() { Play(shootClip); }
  void PlayShooted() { Play(shootedClip); }
  /// Synthesises and registers both clips.
  static void Register(eng::Resources& resources);

 private:
  void Play(const eng::AudioClip* clip);
};

}  // namespace ShootGame
