/*
 * Describes the four sound effects as lists of synthesiser notes and registers each result under
 * its clip path. The template loads the clips through the same ClipPath, so a path changed there
 * stays in step on both sides.
 */
#include "games/foodie/FoodieSounds.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace FoodieGame {
namespace {
using W = eng::SynthNote::Wave;

// Without a default case, a compiler that checks switches can point out a new sound that has no
// name here. A value outside the enum yields an empty name.
const char* Name(EFoodieSoundName name) {
  switch (name) {
    case EFoodieSoundName::foodie_sound_shoot: return "foodie_sound_shoot";
    case EFoodieSoundName::foodie_sound_fun: return "foodie_sound_fun";
    case EFoodieSoundName::foodie_sound_sad: return "foodie_sound_sad";
    case EFoodieSoundName::foodie_sound_bomb: return "foodie_sound_bomb";
  }
  return "";
}

std::vector<eng::SynthNote> Shoot() {
  return {{W::Sine, 0, 0.14f, 260, 1400, 0.5f, 0.002f, 0.05f},
          {W::Noise, 0, 0.06f, 0, 0, 0.12f, 0.001f, 0.04f, 0, 0.5f}};
}

std::vector<eng::SynthNote> Fun() {
  std::vector<eng::SynthNote> n{{W::Sine, 0, 0.1f, 300, 180, 0.5f, 0.002f, 0.05f}};  // the gulp
  const float tones[] = {659.25f, 783.99f, 1046.5f};
  // The rising tones start at 0.08, 0.15 and 0.22 s and last 0.18 s each, so they run into one
  // another and the first begins before the gulp has ended.
  for (int i = 0; i < 3; ++i) n.push_back({W::Triangle, 0.08f + 0.07f * float(i), 0.18f, tones[i], 0, 0.32f, 0.004f, 0.12f});
  return n;
}

std::vector<eng::SynthNote> Sad() {
  // The second note starts at 0.26 s, just before the first ends at 0.28 s, and picks up at the
  // 250 where the first one's slide stops, so the groan sounds continuous.
  return {{W::Saw, 0, 0.28f, 330, 250, 0.22f, 0.01f, 0.08f, 6, 0.6f},
          {W::Saw, 0.26f, 0.42f, 250, 150, 0.22f, 0.01f, 0.2f, 8, 0.6f}};
}

std::vector<eng::SynthNote> Bomb() {
  return {{W::Noise, 0, 0.6f, 0, 0, 0.8f, 0.002f, 0.5f, 0, 0.85f},
          {W::Sine, 0, 0.5f, 140, 40, 0.7f, 0.002f, 0.4f},
          {W::Square, 0, 0.08f, 90, 50, 0.3f, 0.001f, 0.06f}};
}
}  // namespace

std::string ClipPath(EFoodieSoundName name) { return std::string("Sound/FoodieGame/") + Name(name); }

void RegisterClips(eng::Resources& r) {
  r.RegisterClip(ClipPath(EFoodieSoundName::foodie_sound_shoot), eng::Synthesize("foodie_sound_shoot", Shoot()));
  r.RegisterClip(ClipPath(EFoodieSoundName::foodie_sound_fun), eng::Synthesize("foodie_sound_fun", Fun()));
  r.RegisterClip(ClipPath(EFoodieSoundName::foodie_sound_sad), eng::Synthesize("foodie_sound_sad", Sad()));
  r.RegisterClip(ClipPath(EFoodieSoundName::foodie_sound_bomb), eng::Synthesize("foodie_sound_bomb", Bomb()));
}

}  // namespace FoodieGame
