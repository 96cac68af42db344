#include "games/music/MusicSounds.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace MusicGame::Sounds {
namespace {
using W = eng::SynthNote::Wave;

float Hz(int semitonesFromA4) { return 440.f * std::pow(2.f, float(semitonesFromA4) / 12.f); }

// Eight seconds at 120 beats a minute, so the loop lands on the beat the board pulses with:
// a bass on every beat, a pentatonic tune in eighths and a soft hat between the beats.
eng::AudioClip Music() {
  constexpr float kEighth = 0.25f;
  // Semitones from A4 (C major pentatonic), -99 rests.
  constexpr std::array<int, 32> kTune = {3, 7, 10, 7, 12, 10, 7, 5,  3, 5, 7, 10, 7, 5, 3, -99,
                                         3, 7, 10, 12, 15, 12, 10, 7, 5, 7, 10, 7, 5, 3, 0, -99};
  constexpr std::array<int, 4> kBass = {-21, -16, -14, -19};  // one root a bar: C, F, G, D
  std::vector<eng::SynthNote> notes;
  for (size_t i = 0; i < kTune.size(); ++i) {
    const float at = float(i) * kEighth;
    if (kTune[i] != -99) notes.push_back({W::Triangle, at, 0.22f, Hz(kTune[i]), 0, 0.26f, 0.006f, 0.12f});
    if (i % 2 == 1) notes.push_back({W::Noise, at, 0.04f, 0, 0, 0.05f, 0.001f, 0.03f, 0, 0.2f});
  }
  for (int beat = 0; beat < 16; ++beat) {
    const int root = kBass[size_t(beat / 4)];
    notes.push_back({W::Square, float(beat) * 2 * kEighth, 0.3f, Hz(root), 0, 0.12f, 0.004f, 0.16f, 0, 0.55f});
  }
  notes.push_back({W::Sine, 7.9f, 0.1f, 440, 0, 0});  // silence up to the loop point
  return eng::Synthesize("music", notes, 0);
}
}  // namespace

void Register(eng::Resources& r) {
  // A miss is a dull, falling buzz; a good a bright blip; a great two rising chimes.
  r.RegisterClip(kMiss, eng::Synthesize("miss", {{W::Square, 0, 0.16f, 220, 140, 0.18f, 0.004f, 0.1f, 0, 0.6f}}));
  r.RegisterClip(kGood, eng::Synthesize("good", {{W::Triangle, 0, 0.12f, 880, 990, 0.36f, 0.003f, 0.08f}}));
  r.RegisterClip(kGreat, eng::Synthesize("great", {{W::Triangle, 0, 0.1f, 988, 0, 0.34f, 0.003f, 0.06f},
                                                   {W::Sine, 0.07f, 0.2f, 1319, 1480, 0.32f, 0.003f, 0.14f, 6}}));
  r.RegisterClip(kMusic, Music());
}

}  // namespace MusicGame::Sounds
