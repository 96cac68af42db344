/*
 * Builds the bite and the tune from lists of notes and registers each under its name from the
 * header, so neither needs a recording. The bite lays a short square tone over noise.
 */
#include "games/cat/CatSounds.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace CatGame::Sounds {

void Register(eng::Resources& r) {
  using W = eng::SynthNote::Wave;
  // A crunchy little chomp.
  r.RegisterClip(kEat, eng::Synthesize("eat", {{W::Noise, 0, 0.06f, 0, 0, 0.35f, 0.002f, 0.04f, 0, 0.45f},
                                              {W::Square, 0.01f, 0.07f, 520, 300, 0.1f, 0.003f, 0.05f}}));
  // A bouncy two-bar tune on plucked triangles over a soft bass, four seconds round.
  const float beat = 0.25f;
  const float melody[] = {523.3f, 659.3f, 784.f, 659.3f, 587.3f, 698.5f, 880.f, 698.5f,
                          523.3f, 659.3f, 784.f, 1046.5f, 987.8f, 784.f, 659.3f, 587.3f};
  const float bass[] = {130.8f, 174.6f, 130.8f, 196.f};
  std::vector<eng::SynthNote> notes;
  for (int i = 0; i < 16; ++i) notes.push_back({W::Triangle, beat * float(i), beat * 0.9f, melody[i], 0, 0.16f, 0.01f, 0.12f});
  // Each bass note spans four melody steps, 4 × 0.25 = 1 s, so the four of them cover the same 4 s
  // as the sixteen melody notes.
  for (int i = 0; i < 4; ++i) notes.push_back({W::Sine, beat * 4 * float(i), beat * 3.8f, bass[i], 0, 0.2f, 0.02f, 0.3f});
  r.RegisterClip(kMusic, eng::Synthesize("music", notes, 0));
}

}  // namespace CatGame::Sounds
