/*
 * Turns a component's play requests into device voices and remembers their ids: one for the main
 * clip, a list for the one-shots. Stop, SetVolume and isPlaying then act on both through those
 * ids.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Engine.h"

namespace eng {

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  auto& audio = Engine::Get().audio();
  // The old voice stops even when the channel is muted, so a muted restart leaves silence.
  audio.Stop(voice_);
  voice_ = audio.IsMuted(channel) ? -1 : audio.Play(*clip, volume, loop);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
  if (!oneShot || !isActiveAndEnabled() || Engine::Get().audio().IsMuted(channel)) return;
  // Pruning here keeps the list from growing with every effect played.
  ForgetFinishedOneShots();
  int voice = Engine::Get().audio().Play(*oneShot, volume * volumeScale, false);
  if (voice >= 0) oneShots_.push_back({voice, volumeScale});
}

void AudioSource::Stop() {
  auto& audio = Engine::Get().audio();
  audio.Stop(voice_);
  voice_ = -1;
  for (const OneShot& s : oneShots_) audio.Stop(s.voice);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  const auto& audio = Engine::Get().audio();
  if (audio.IsPlaying(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) { return audio.IsPlaying(s.voice); });
}

void AudioSource::SetVolume(float v) {
  volume = v;
  auto& audio = Engine::Get().audio();
  audio.SetVolume(voice_, v);
  // The stored scale is applied to the new volume: a one-shot at scale 0.5 goes to 0.4 when v is
  // 0.8.
  for (const OneShot& s : oneShots_) audio.SetVolume(s.voice, v * s.volumeScale);
}

void AudioSource::Start() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::ForgetFinishedOneShots() {
  auto& audio = Engine::Get().audio();
  std::erase_if(oneShots_, [&](const OneShot& s) { return !audio.IsPlaying(s.voice); });
}

}  // namespace eng
