#pragma once
#include "engine/scene/Component.h"

namespace eng {
class AudioSource;
class Resources;
struct AudioClip;
}  // namespace eng

namespace ArcheryGame {

inline constexpr const char* kClipDis = "Sound/ArcheryGame/dis";
inline constexpr const char* kClipShoot = "Sound/ArcheryGame/shoot";

/// The game's two sounds: a target knocked down and a bow released. The static entry points
/// play on the running archery game's instance and do nothing while there is none.
class Sounds : public eng::Component {
 public:
  eng::Ref<eng::AudioSource> audioSource;
  const eng::AudioClip* disClip = nullptr;
  const eng::AudioClip* shootClip = nullptr;

  static void PlayDis();
  static void PlayShoot();
  /// Synthesises and registers both clips.
  static void Register(eng::Resources& resources);

 private:
  static void Play(const eng::AudioClip* Sounds::*clip);
};

}  // namespace ArcheryGame
