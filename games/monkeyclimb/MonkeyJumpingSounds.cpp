#include "games/monkeyclimb/MonkeyJumpingSounds.h"

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace MonkeyJumping::Sounds {

void Register(eng::Resources& r) {
  using W = eng::SynthNote::Wave;
  // A springy rising boing with a breathy push under it.
  r.RegisterClip(kJump, eng::Synthesize("jump", {{W::Sine, 0, 0.2f, 260, 720, 0.55f, 0.004f, 0.12f, 14, 0, 28},
                                                 {W::Triangle, 0, 0.12f, 520, 1300, 0.18f, 0.003f, 0.08f},
                                                 {W::Noise, 0, 0.05f, 0, 0, 0.12f, 0.002f, 0.04f, 0, 0.7f}}));
  // Feet on wood: a hollow knock and a soft scuff.
  r.RegisterClip(kDown, eng::Synthesize("down", {{W::Sine, 0, 0.14f, 190, 90, 0.7f, 0.001f, 0.1f},
                                                 {W::Triangle, 0, 0.06f, 640, 380, 0.2f, 0.001f, 0.05f},
                                                 {W::Noise, 0, 0.07f, 0, 0, 0.22f, 0.001f, 0.06f, 0, 0.6f}}));
  // The banana is won: a bright three-note chime.
  r.RegisterClip(kBanana, eng::Synthesize("banana", {{W::Triangle, 0, 0.16f, 784, 0, 0.35f, 0.004f, 0.1f},
                                                     {W::Triangle, 0.09f, 0.16f, 988, 0, 0.35f, 0.004f, 0.1f},
                                                     {W::Triangle, 0.18f, 0.36f, 1319, 0, 0.4f, 0.004f, 0.3f, 6},
                                                     {W::Sine, 0.18f, 0.36f, 2638, 0, 0.1f, 0.004f, 0.3f}}));
}

}  // namespace MonkeyJumping::Sounds
