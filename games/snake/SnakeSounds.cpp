#include "games/snake/SnakeSounds.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace SnakeGame {
namespace {
using W = eng::SynthNote::Wave;

// A crash: a hiss and a thump that falls away.
std::vector<eng::SynthNote> Trigger() {
  return {{W::Noise, 0, 0.35f, 0, 0, 0.45f, 0.002f, 0.3f, 0, 0.35f},
          {W::Sine, 0, 0.3f, 240, 50, 0.6f, 0.002f, 0.26f},
          {W::Square, 0.02f, 0.16f, 300, 120, 0.1f, 0.002f, 0.12f}};
}

// A new segment: a short bright pop that rises.
std::vector<eng::SynthNote> Add() {
  return {{W::Sine, 0, 0.1f, 520, 880, 0.35f, 0.004f, 0.07f},
          {W::Triangle, 0.05f, 0.09f, 1040, 1320, 0.16f, 0.004f, 0.07f}};
}
}  // namespace

std::string ClipPath(ESnakeSoundName name) { return std::string("Sound/SnakeGame/") + SoundName(name); }

void RegisterClips(eng::Resources& r) {
  r.RegisterClip(ClipPath(ESnakeSoundName::trigger), eng::Synthesize("trigger", Trigger()));
  r.RegisterClip(ClipPath(ESnakeSoundName::add), eng::Synthesize("add", Add()));
}

}  // namespace SnakeGame
