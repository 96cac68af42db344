#include "games/countfish/CountFishSounds.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace CountFish::Sounds {
namespace {
using W = eng::SynthNote::Wave;

// Eight beats of a soft pentatonic ripple with a bubble now and then; it loops seamlessly
// because every note dies before the bar ends.
std::vector<eng::SynthNote> Music() {
  const float beat = 0.5f;
  const float melody[] = {392.0f, 523.25f, 587.33f, 659.25f, 587.33f, 523.25f, 440.0f, 523.25f};
  const float bass[] = {130.81f, 130.81f, 110.0f, 98.0f};
  std::vector<eng::SynthNote> notes;
  for (int i = 0; i < 8; ++i) {
    notes.push_back({W::Triangle, beat * float(i), 0.42f, melody[i], 0, 0.16f, 0.01f, 0.3f});
    notes.push_back({W::Sine, beat * float(i) + 0.25f, 0.2f, melody[i] * 2, 0, 0.05f, 0.005f, 0.15f});
  }
  for (int i = 0; i < 4; ++i) notes.push_back({W::Sine, beat * 2 * float(i), 0.9f, bass[i], 0, 0.14f, 0.02f, 0.5f});
  for (float at : {0.7f, 2.3f, 3.4f}) notes.push_back({W::Sine, at, 0.08f, 500, 1100, 0.06f, 0.003f, 0.05f});
  notes.push_back({W::Sine, 8 * beat - 0.01f, 0.01f, 100, 0, 0});  // silence to the end of the bar
  return notes;
}

std::vector<eng::SynthNote> Right() {
  std::vector<eng::SynthNote> n;
  const float tones[] = {523.25f, 659.25f, 783.99f, 1046.5f};
  for (int i = 0; i < 4; ++i) n.push_back({W::Triangle, 0.06f * float(i), 0.32f, tones[i], 0, 0.32f, 0.005f, 0.22f});
  n.push_back({W::Sine, 0.24f, 0.4f, 1568, 0, 0.12f, 0.005f, 0.3f, 6});
  return n;
}

std::vector<eng::SynthNote> Wrong() {
  return {{W::Square, 0, 0.16f, 220, 200, 0.18f, 0.004f, 0.05f, 0, 0.5f},
          {W::Square, 0.17f, 0.26f, 175, 150, 0.18f, 0.004f, 0.12f, 0, 0.5f}};
}

// A bubble pop for every press of plus or minus.
std::vector<eng::SynthNote> Tap() {
  return {{W::Sine, 0, 0.09f, 420, 900, 0.4f, 0.002f, 0.06f}, {W::Noise, 0, 0.02f, 0, 0, 0.08f, 0.001f, 0.015f, 0, 0.6f}};
}
}  // namespace

void Register(eng::Resources& r) {
  r.RegisterClip(kMusic, eng::Synthesize("pond", Music(), 0.f));
  r.RegisterClip(kTrue, eng::Synthesize("true", Right()));
  r.RegisterClip(kFalse, eng::Synthesize("false", Wrong()));
  r.RegisterClip(kTap, eng::Synthesize("tap", Tap()));
}

}  // namespace CountFish::Sounds
