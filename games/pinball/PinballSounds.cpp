#include "games/pinball/PinballSounds.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace PinballGame {
namespace {
using W = eng::SynthNote::Wave;

// Short and bright: strikes come many a second, so each must stay out of the next one's way.
std::vector<eng::SynthNote> Hit() {
  return {{W::Sine, 0, 0.07f, 1046.5f, 784, 0.32f, 0.002f, 0.05f},
          {W::Triangle, 0, 0.04f, 2093, 0, 0.08f, 0.001f, 0.03f}};
}

std::vector<eng::SynthNote> Remove() {
  return {{W::Noise, 0, 0.12f, 0, 0, 0.28f, 0.002f, 0.09f, 0, 0.45f},
          {W::Triangle, 0, 0.16f, 520, 1040, 0.3f, 0.003f, 0.1f},
          {W::Sine, 0.06f, 0.2f, 1568, 0, 0.16f, 0.003f, 0.15f}};
}

std::vector<eng::SynthNote> Shoot() {
  return {{W::Sine, 0, 0.08f, 620, 310, 0.2f, 0.002f, 0.06f},
          {W::Noise, 0, 0.05f, 0, 0, 0.06f, 0.001f, 0.04f, 0, 0.8f}};
}
}  // namespace

void RegisterClips(eng::Resources& r) {
  r.RegisterClip(kClipHit, eng::Synthesize("hit", Hit()));
  r.RegisterClip(kClipRemove, eng::Synthesize("remove", Remove()));
  r.RegisterClip(kClipShoot, eng::Synthesize("shoot", Shoot()));
}

}  // namespace PinballGame
