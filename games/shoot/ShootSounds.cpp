#include "games/shoot/ShootSounds.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"

namespace ShootGame {
namespace {
using W = eng::SynthNote::Wave;

// A gallery rifle's pop: a sharp crack of noise over a short falling thump.
std::vector<eng::SynthNote> Shoot() {
  return {{W::Noise, 0, 0.09f, 0, 0, 0.55f, 0.001f, 0.08f, 0, 0.2f},
          {W::Sine, 0, 0.12f, 180, 60, 0.5f, 0.001f, 0.1f},
          {W::Square, 0, 0.03f, 900, 400, 0.08f, 0.001f, 0.025f}};
}

// A tin target struck: a bright ping that rings, and a small rising bell for the points.
std::vector<eng::SynthNote> Shooted() {
  return {{W::Noise, 0, 0.03f, 0, 0, 0.25f, 0.001f, 0.025f},
          {W::Sine, 0, 0.32f, 1320, 1300, 0.32f, 0.001f, 0.28f, 5},
          {W::Sine, 0, 0.26f, 2140, 2120, 0.16f, 0.001f, 0.22f},
          {W::Triangle, 0.06f, 0.2f, 1568, 2093, 0.18f, 0.004f, 0.16f}};
}
}  // namespace

void Sounds::Play(const eng::AudioClip* clip) {
  if (audioSource && clip) audioSource->PlayOneShot(clip, audioVolume);
}

void Sounds::Register(eng::Resources& r) {
  r.RegisterClip(kClipShoot, eng::Synthesize("shoot", Shoot()));
  r.RegisterClip(kClipShooted, eng::Synthesize("shooted", Shooted()));
}

}  // namespace ShootGame
