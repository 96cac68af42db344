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
/// do nothing while no instance lives.
class Sounds : public eng::Component {
 public:
  eng::Ref<eng::AudioSource> audioSource;
  const eng::AudioClip* disClip = nullptr;
  const eng::AudioClip* shootClip = nullptr;

  static void PlayDis();
  static void PlayShoot();

  void Awake() override;

 private:
  static eng::Ref<Sounds> instance;
  static void Play(const eng::AudioClip* Sounds::*clip);
};

/// Synthesises and registers both clips.
void RegisterClips(eng::Resources& resources);

}  // namespace ArcheryGame
