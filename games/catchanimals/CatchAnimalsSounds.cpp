#include "games/catchanimals/CatchAnimalsSounds.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace CatchAnimalsGame::Sounds {

void Register(eng::Resources& r) {
  using W = eng::SynthNote::Wave;
  // A wavering "baa": a nasal saw with a quick vibrato, a little higher or lower for each.
  const float pitch[] = {330, 370, 294, 415, 262, 349};
  for (size_t i = 0; i < kBleats.size(); ++i) {
    const float f = pitch[i];
    r.RegisterClip(kBleats[i], eng::Synthesize("sheep" + std::to_string(i + 1),
                                               {{W::Saw, 0, 0.42f, f, f * 0.92f, 0.16f, 0.03f, 0.15f, 9, 0.5f, 7},
                                                {W::Sine, 0, 0.42f, f * 2, f * 1.84f, 0.08f, 0.03f, 0.15f, 12, 0, 7}}));
  }
  r.RegisterClip(kBoom, eng::Synthesize("boom", {{W::Noise, 0, 0.6f, 0, 0, 0.7f, 0.002f, 0.5f, 0, 0.85f},
                                                {W::Sine, 0, 0.5f, 120, 40, 0.7f, 0.003f, 0.4f}}));
}

}  // namespace CatchAnimalsGame::Sounds
