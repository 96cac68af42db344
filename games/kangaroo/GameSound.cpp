/*
 * Plays the race's one-shot sounds through the component that woke last; the static calls do
 * nothing when there is none.
 */
#include "games/kangaroo/GameSound.h"

#include "engine/audio/AudioSource.h"

namespace KanGarooGame {
namespace {
eng::Ref<GameSound> g_instance;
}

void GameSound::Awake() { g_instance = this; }

void GameSound::OnDestroy() {
  // If another instance has woken since, the handle is its own and must stay.
  if (g_instance.get() == this) g_instance.Reset();
}

void GameSound::Play(const eng::AudioClip* GameSound::*clip) {
  GameSound* sound = g_instance.get();
  if (sound && sound->audioSource && sound->*clip) sound->audioSource->PlayOneShot(sound->*clip);
}

void GameSound::PlayJumpSound() { Play(&GameSound::jumpSound); }
void GameSound::PlayDownSound() { Play(&GameSound::downSound); }
void GameSound::PlayFallSound() { Play(&GameSound::fallSound); }
void GameSound::PlayTickSound() { Play(&GameSound::tickSound); }

}  // namespace KanGarooGame
