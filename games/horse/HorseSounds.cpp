/*
 * Describes four clips as lists of notes and registers the synthesised results under the names the
 * template loads. The note functions only fill lists; RegisterClips turns them into sound.
 */
#include "games/horse/HorseSounds.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace HorseRacing {
namespace {
using W = eng::SynthNote::Wave;

// A canter: three hoofbeats and a breath, about half a second, replayed while a horse runs.
std::vector<eng::SynthNote> Gallop() {
  std::vector<eng::SynthNote> notes;
  // Each beat is a tone and a burst of noise that start together, at 0, 0.1 and 0.2 s.
  for (float t : {0.f, 0.1f, 0.2f}) {
    notes.push_back({W::Sine, t, 0.08f, 120, 55, 0.45f, 0.002f, 0.06f});
    notes.push_back({W::Noise, t, 0.03f, 0, 0, 0.16f, 0.001f, 0.025f, 0, 0.55f});
  }
  return notes;
}

std::vector<eng::SynthNote> Score() {
  // The three notes start 0.08 s apart and rise from 880 to 1760, one octave.
  return {{W::Triangle, 0, 0.12f, 880, 0, 0.4f, 0.003f, 0.08f},
          {W::Triangle, 0.08f, 0.28f, 1318.5f, 0, 0.4f, 0.003f, 0.2f},
          {W::Sine, 0.16f, 0.22f, 1760, 0, 0.18f, 0.003f, 0.18f}};
}

std::vector<eng::SynthNote> Neigh() {
  // The second, higher voice joins 0.02 s after the first.
  return {{W::Saw, 0, 0.45f, 560, 360, 0.22f, 0.03f, 0.2f, 28, 0.55f, 11},
          {W::Saw, 0.02f, 0.36f, 820, 560, 0.09f, 0.03f, 0.18f, 34, 0.6f, 11}};
}

std::vector<eng::SynthNote> Snort() {
  return {{W::Noise, 0, 0.24f, 0, 0, 0.38f, 0.01f, 0.16f, 0, 0.85f},
          {W::Square, 0, 0.18f, 96, 68, 0.1f, 0.01f, 0.12f, 0, 0.7f}};
}
}  // namespace

void RegisterClips(eng::Resources& r) {
  r.RegisterClip(kClipGallop, eng::Synthesize("gallop", Gallop(), 0.22f));
  r.RegisterClip(kClipScore, eng::Synthesize("score", Score()));
  r.RegisterClip(kClipNeigh, eng::Synthesize("neigh", Neigh()));
  r.RegisterClip(kClipSnort, eng::Synthesize("snort", Snort()));
}

}  // namespace HorseRacing
