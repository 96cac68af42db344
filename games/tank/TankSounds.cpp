#include "games/tank/TankSounds.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace TankGame {
namespace {
using W = eng::SynthNote::Wave;

// A hit: a metal clang over a dull thud.
std::vector<eng::SynthNote> Trigger() {
  return {{W::Noise, 0, 0.3f, 0, 0, 0.6f, 0.001f, 0.25f, 0, 0.7f},
          {W::Sine, 0, 0.28f, 160, 55, 0.7f, 0.002f, 0.22f},
          {W::Square, 0, 0.12f, 880, 620, 0.12f, 0.001f, 0.1f},
          {W::Triangle, 0.01f, 0.3f, 1320, 1180, 0.14f, 0.002f, 0.26f, 12}};
}

// The engine revving up as a tank sets off.
std::vector<eng::SynthNote> Move() {
  return {{W::Saw, 0, 0.36f, 55, 95, 0.3f, 0.03f, 0.14f, 6, 0.55f, 22},
          {W::Noise, 0, 0.34f, 0, 0, 0.12f, 0.03f, 0.14f, 0, 0.9f}};
}

// The gun: a sharp crack and a short boom.
std::vector<eng::SynthNote> Shoot() {
  return {{W::Noise, 0, 0.16f, 0, 0, 0.55f, 0.001f, 0.12f, 0, 0.45f},
          {W::Sine, 0, 0.18f, 220, 60, 0.6f, 0.001f, 0.14f},
          {W::Square, 0, 0.04f, 420, 200, 0.12f, 0.001f, 0.03f}};
}
}  // namespace

std::string ClipPath(ETankSound name) { return std::string("Sound/TankGame/") + SoundName(name); }

void RegisterClips(eng::Resources& r) {
  r.RegisterClip(ClipPath(ETankSound::trigger), eng::Synthesize("trigger", Trigger()));
  r.RegisterClip(ClipPath(ETankSound::move), eng::Synthesize("move", Move()));
  r.RegisterClip(ClipPath(ETankSound::shoot), eng::Synthesize("shoot", Shoot()));
}

}  // namespace TankGame
