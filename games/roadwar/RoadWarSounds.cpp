/*
 * Builds the music and effects as lists of synthesised notes and registers each under its resource
 * name, so no recorded audio is loaded. Each note begins with its wave, start and length, and
 * notes with overlapping times sound together.
 */
#include "games/roadwar/RoadWarSounds.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace RoadWarGame::Sounds {
namespace {
using W = eng::SynthNote::Wave;

// A marching bass line with a bright pluck on top, four bars that loop.
std::vector<eng::SynthNote> Bgm() {
  std::vector<eng::SynthNote> notes;
  const float bass[] = {110, 110, 130.8f, 98};
  const float lead[] = {440, 523.3f, 659.3f, 587.3f, 523.3f, 440, 392, 440};
  for (int bar = 0; bar < 4; ++bar)
    for (int beat = 0; beat < 4; ++beat) {
      // Beats are 0.25 apart, so sixteen of them fill 4; the noise tick falls halfway between
      // beats.
      const float t = float(bar * 4 + beat) * 0.25f;
      notes.push_back({W::Triangle, t, 0.2f, bass[bar], 0, 0.32f, 0.005f, 0.08f});
      notes.push_back({W::Noise, t + 0.125f, 0.04f, 0, 0, 0.06f, 0.001f, 0.03f, 0, 0.3f});
    }
  // Eight lead notes 0.5 apart also fill 4, so melody and bass come round together when the clip
  // loops. Changing one length means changing the other.
  for (int i = 0; i < 8; ++i) notes.push_back({W::Square, float(i) * 0.5f, 0.18f, lead[i], 0, 0.07f, 0.004f, 0.12f});
  return notes;
}

// Two footfalls 0.2 apart, each a falling thump with a noise burst; the second is slightly lower
// and softer, so the steps don't sound identical.
std::vector<eng::SynthNote> Run() {
  return {{W::Sine, 0, 0.09f, 140, 70, 0.35f, 0.002f, 0.07f},
          {W::Noise, 0, 0.04f, 0, 0, 0.12f, 0.001f, 0.03f, 0, 0.6f},
          {W::Sine, 0.2f, 0.09f, 130, 65, 0.3f, 0.002f, 0.07f},
          {W::Noise, 0.2f, 0.04f, 0, 0, 0.1f, 0.001f, 0.03f, 0, 0.6f}};
}

std::vector<eng::SynthNote> Attack() {
  return {{W::Noise, 0, 0.1f, 0, 0, 0.35f, 0.001f, 0.08f, 0, 0.4f},
          {W::Square, 0, 0.08f, 260, 120, 0.14f, 0.002f, 0.06f}};
}

std::vector<eng::SynthNote> Roar() {
  return {{W::Saw, 0, 0.9f, 150, 90, 0.3f, 0.06f, 0.4f, 12, 0.6f, 7},
          {W::Noise, 0, 0.8f, 0, 0, 0.2f, 0.08f, 0.4f, 0, 0.75f},
          {W::Saw, 0.05f, 0.7f, 225, 120, 0.12f, 0.06f, 0.35f, 16, 0.6f, 9}};
}

// Rises from 660 to 990, a fifth, with a quiet octave above the second note.
std::vector<eng::SynthNote> Trigger() {
  return {{W::Triangle, 0, 0.1f, 660, 0, 0.35f, 0.003f, 0.06f},
          {W::Triangle, 0.07f, 0.22f, 990, 0, 0.35f, 0.003f, 0.16f},
          {W::Sine, 0.07f, 0.22f, 1980, 0, 0.1f, 0.003f, 0.16f}};
}
}  // namespace

void Register(eng::Resources& r) {
  r.RegisterClip(kBgm, eng::Synthesize("roadwar_bgm", Bgm(), 0));
  r.RegisterClip(kRun, eng::Synthesize("roadwar_run", Run(), 0.1f));
  r.RegisterClip(kAttack, eng::Synthesize("roadwar_sound_attack", Attack()));
  r.RegisterClip(kRoar, eng::Synthesize("roadwar_sound_roar", Roar()));
  r.RegisterClip(kTrigger, eng::Synthesize("roadwar_sound_trigger", Trigger()));
}

}  // namespace RoadWarGame::Sounds
