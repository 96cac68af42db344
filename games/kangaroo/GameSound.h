#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace KanGarooGame {

/// The one source of the race's sounds (leap, landing, fall, the clock's last ticks), reached
/// through its static calls while the race is alive.
class GameSound : public eng::Component {
 public:
  eng::Ref<eng::AudioSource> audioSource;
  const eng::AudioClip* jumpSound = nullptr;
  const eng::AudioClip* downSound = nullptr;
  const eng::AudioClip* fallSound = nullptr;
  const eng::AudioClip* tickSound = nullptr;

  static void PlayJumpSound();
  static void PlayDownSound();
  static void PlayFallSound();
  static void PlayTickSound();

  void Awake() override;
  void OnDestroy() override;

 private:
  static void Play(const eng::AudioClip* GameSound::*clip);
};

}  // namespace KanGarooGame
