#include "games/skyscraper/SkyscraperSounds.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace SkyscraperGame {
namespace {
using W = eng::SynthNote::Wave;

// The hook lets go: a click of the latch and the air past a falling block.
std::vector<eng::SynthNote> Release(float pitch) {
  return {{W::Square, 0, 0.03f, 1400 * pitch, 900 * pitch, 0.16f, 0.001f, 0.02f},
          {W::Noise, 0.02f, 0.32f, 0, 0, 0.22f, 0.08f, 0.2f, 0, 0.35f},
          {W::Sine, 0.02f, 0.3f, 620 * pitch, 240 * pitch, 0.12f, 0.02f, 0.2f}};
}

// A block hits the ground and breaks up.
std::vector<eng::SynthNote> Boom(float pitch) {
  return {{W::Sine, 0, 0.45f, 110 * pitch, 38 * pitch, 0.7f, 0.002f, 0.35f},
          {W::Noise, 0, 0.5f, 0, 0, 0.45f, 0.002f, 0.4f, 0, 0.8f},
          {W::Noise, 0.06f, 0.25f, 0, 0, 0.2f, 0.002f, 0.2f, 0, 0.4f}};
}

// A block lands on the tower: a hollow knock.
std::vector<eng::SynthNote> Land() {
  return {{W::Sine, 0, 0.12f, 180, 120, 0.5f, 0.002f, 0.09f},
          {W::Noise, 0, 0.05f, 0, 0, 0.2f, 0.001f, 0.04f, 0, 0.6f}};
}

// A block has rested long enough and counts.
std::vector<eng::SynthNote> Stack() {
  return {{W::Triangle, 0, 0.2f, 988, 0, 0.25f, 0.003f, 0.16f},
          {W::Triangle, 0.07f, 0.26f, 1319, 0, 0.22f, 0.003f, 0.2f}};
}

// Two bars of a driving drum and bass, replayed while both towers are high.
std::vector<eng::SynthNote> Tension() {
  std::vector<eng::SynthNote> notes;
  const float beat = 0.25f;
  const float bass[] = {98, 98, 116.5f, 98, 87.3f, 87.3f, 110, 92.5f};
  for (int i = 0; i < 8; ++i) {
    const float t = beat * float(i);
    notes.push_back({W::Sine, t, 0.16f, 140, 50, 0.5f, 0.002f, 0.12f});
    notes.push_back({W::Saw, t, 0.2f, bass[i], 0, 0.12f, 0.005f, 0.1f, 0, 0.7f});
    notes.push_back({W::Noise, t + beat / 2, 0.05f, 0, 0, 0.12f, 0.001f, 0.04f, 0, 0.2f});
  }
  return notes;
}
}  // namespace

void RegisterClips(eng::Resources& r) {
  r.RegisterClip(kClipRelease1, eng::Synthesize("release1", Release(1)));
  r.RegisterClip(kClipRelease2, eng::Synthesize("release2", Release(1.2f)));
  r.RegisterClip(kClipBoom1, eng::Synthesize("boom1", Boom(1)));
  r.RegisterClip(kClipBoom2, eng::Synthesize("boom2", Boom(0.8f)));
  r.RegisterClip(kClipLand, eng::Synthesize("land", Land()));
  r.RegisterClip(kClipStack, eng::Synthesize("stack", Stack()));
  r.RegisterClip(kClipTension, eng::Synthesize("tension", Tension(), 0.05f));
}

}  // namespace SkyscraperGame
