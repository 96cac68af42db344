#include "games/knife/KnifeSounds.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace KnifeGame {
namespace {
using W = eng::SynthNote::Wave;

// A dull knock with a short woody crack on top.
std::vector<eng::SynthNote> Hit() {
  return {{W::Sine, 0, 0.16f, 210, 80, 0.75f, 0.001f, 0.12f},
          {W::Noise, 0, 0.06f, 0, 0, 0.4f, 0.001f, 0.05f, 0, 0.55f},
          {W::Triangle, 0, 0.05f, 900, 420, 0.18f, 0.001f, 0.04f}};
}

// Two blades meeting: bright inharmonic partials that ring out, over a click.
std::vector<eng::SynthNote> Trigger() {
  return {{W::Noise, 0, 0.03f, 0, 0, 0.35f, 0.001f, 0.025f},
          {W::Sine, 0, 0.38f, 1870, 1840, 0.3f, 0.001f, 0.34f, 6},
          {W::Sine, 0, 0.3f, 2710, 2690, 0.2f, 0.001f, 0.27f, 8},
          {W::Sine, 0, 0.22f, 4130, 4100, 0.12f, 0.001f, 0.2f},
          {W::Square, 0, 0.04f, 640, 320, 0.08f, 0.001f, 0.03f}};
}
}  // namespace

std::string ClipPath(EKnifeSoundName name) { return std::string("Sound/KnifeGame/") + SoundName(name); }

void RegisterClips(eng::Resources& r) {
  r.RegisterClip(ClipPath(EKnifeSoundName::hit), eng::Synthesize(SoundName(EKnifeSoundName::hit), Hit()));
  r.RegisterClip(ClipPath(EKnifeSoundName::trigger), eng::Synthesize(SoundName(EKnifeSoundName::trigger), Trigger()));
}

}  // namespace KnifeGame
