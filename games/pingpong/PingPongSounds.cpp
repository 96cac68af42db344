#include "games/pingpong/PingPongSounds.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace PingPongGame {
namespace {
using W = eng::SynthNote::Wave;

// The hollow "pock" of a celluloid ball on rubber: a quick falling tone over a click.
std::vector<eng::SynthNote> Hit() {
  return {{W::Sine, 0, 0.07f, 1250, 760, 0.5f, 0.001f, 0.06f},
          {W::Triangle, 0, 0.035f, 2600, 1900, 0.14f, 0.001f, 0.03f},
          {W::Noise, 0, 0.018f, 0, 0, 0.22f, 0.001f, 0.015f, 0, 0.35f}};
}

// A lighter, higher tick on the table, with the board's dull thump under it.
std::vector<eng::SynthNote> Rebound() {
  return {{W::Sine, 0, 0.05f, 1900, 1500, 0.32f, 0.001f, 0.045f},
          {W::Sine, 0, 0.08f, 420, 300, 0.28f, 0.002f, 0.07f},
          {W::Noise, 0, 0.012f, 0, 0, 0.12f, 0.001f, 0.01f, 0, 0.5f}};
}
}  // namespace

void RegisterClips(eng::Resources& r) {
  r.RegisterClip(kClipHit, eng::Synthesize("hit", Hit()));
  r.RegisterClip(kClipRebound, eng::Synthesize("rebound", Rebound()));
}

}  // namespace PingPongGame
