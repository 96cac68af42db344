/*
 * Builds four short clips from lists of synthesised notes and registers them under the header's
 * keys, by which the template later loads them. Each helper only returns its notes; Register turns
 * them into clips.
 */
#include "games/ninja/NinjaEscapeSounds.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace NinjaEscapeGame::Sounds {
namespace {
using W = eng::SynthNote::Wave;

std::vector<eng::SynthNote> Damage() {
  return {{W::Sine, 0, 0.2f, 180, 60, 0.6f, 0.002f, 0.15f},
          {W::Noise, 0, 0.12f, 0, 0, 0.35f, 0.001f, 0.1f, 0, 0.35f},
          {W::Square, 0.02f, 0.12f, 300, 140, 0.1f, 0.002f, 0.08f}};
}

// A quick rising whoosh.
std::vector<eng::SynthNote> Jump() {
  return {{W::Noise, 0, 0.22f, 0, 0, 0.22f, 0.04f, 0.14f, 0, 0.7f},
          {W::Triangle, 0, 0.18f, 380, 900, 0.22f, 0.01f, 0.1f}};
}

std::vector<eng::SynthNote> RedHeart() {
  // The notes start 0.08 apart but last at least 0.12, so they overlap into one rising chime whose
  // last pitch, 1568, is twice the first.
  return {{W::Triangle, 0, 0.12f, 784, 0, 0.35f, 0.003f, 0.08f},
          {W::Triangle, 0.08f, 0.12f, 988, 0, 0.35f, 0.003f, 0.08f},
          {W::Sine, 0.16f, 0.3f, 1568, 0, 0.25f, 0.003f, 0.25f}};
}

// Soft quick footfalls, looped while the ninjas run.
std::vector<eng::SynthNote> Run() {
  std::vector<eng::SynthNote> notes;
  for (float t : {0.f, 0.14f, 0.28f, 0.42f}) notes.push_back({W::Noise, t, 0.04f, 0, 0, 0.09f, 0.002f, 0.03f, 0, 0.7f});
  return notes;
}
}  // namespace

void Register(eng::Resources& r) {
  r.RegisterClip(kDamage, eng::Synthesize("ninja_sound_damage", Damage()));
  r.RegisterClip(kJump, eng::Synthesize("ninja_sound_jump", Jump()));
  r.RegisterClip(kRedHeart, eng::Synthesize("ninja_sound_redHeart", RedHeart()));
  // Only this looped clip passes a third argument; it equals the 0.14 step between the footfalls
  // in Run().
  r.RegisterClip(kRun, eng::Synthesize("ninja_sound_run", Run(), 0.14f));
}

}  // namespace NinjaEscapeGame::Sounds
