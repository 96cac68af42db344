#include "games/kangaroo/KangarooSounds.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace KanGarooGame::Sounds {
namespace {
using W = eng::SynthNote::Wave;

// A spring let go: a quick upward glide with a wobble, over a soft scuff of the feet.
std::vector<eng::SynthNote> JumpNotes() {
  return {{W::Noise, 0, 0.05f, 0, 0, 0.18f, 0.002f, 0.04f, 0, 0.7f},
          {W::Sine, 0, 0.2f, 260, 720, 0.5f, 0.004f, 0.1f, 18, 0, 24},
          {W::Triangle, 0.01f, 0.16f, 520, 1300, 0.14f, 0.004f, 0.09f}};
}

// Big feet on dry earth: a low thump and a puff of dust.
std::vector<eng::SynthNote> DownNotes() {
  return {{W::Sine, 0, 0.14f, 150, 70, 0.7f, 0.002f, 0.1f},
          {W::Noise, 0, 0.12f, 0, 0, 0.3f, 0.003f, 0.1f, 0, 0.8f},
          {W::Triangle, 0, 0.05f, 320, 200, 0.12f, 0.001f, 0.04f}};
}

// Down into the gap: a long falling whistle and a far-off bump.
std::vector<eng::SynthNote> FallNotes() {
  return {{W::Sine, 0, 0.55f, 1100, 240, 0.38f, 0.01f, 0.12f, 10, 0, 7},
          {W::Triangle, 0, 0.55f, 550, 120, 0.12f, 0.01f, 0.12f},
          {W::Sine, 0.56f, 0.18f, 110, 55, 0.5f, 0.002f, 0.14f},
          {W::Noise, 0.56f, 0.12f, 0, 0, 0.2f, 0.002f, 0.1f, 0, 0.85f}};
}

// A wooden tick for the last seconds on the clock.
std::vector<eng::SynthNote> TickNotes() {
  return {{W::Sine, 0, 0.06f, 1500, 1200, 0.3f, 0.001f, 0.05f}, {W::Noise, 0, 0.02f, 0, 0, 0.12f, 0.001f, 0.015f, 0, 0.4f}};
}
}  // namespace

void Register(eng::Resources& r) {
  r.RegisterClip(Jump, eng::Synthesize("jump", JumpNotes()));
  r.RegisterClip(Down, eng::Synthesize("down", DownNotes()));
  r.RegisterClip(Fall, eng::Synthesize("fall", FallNotes()));
  r.RegisterClip(Tick, eng::Synthesize("tick", TickNotes()));
}

}  // namespace KanGarooGame::Sounds
