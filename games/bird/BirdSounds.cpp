#include "games/bird/BirdSounds.h"

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace BirdGame::Sounds {

void Register(eng::Resources& r) {
  using W = eng::SynthNote::Wave;
  // A wing beat: a soft puff of air under a rising chirp.
  r.RegisterClip(kFlap, eng::Synthesize("ninja_sound_jump", {{W::Noise, 0, 0.09f, 0, 0, 0.25f, 0.005f, 0.07f, 0, 0.7f},
                                                            {W::Sine, 0, 0.08f, 880, 1500, 0.18f, 0.003f, 0.05f}}));
  // The crash: a hollow bonk on the pipe, a crack, and a falling whistle.
  r.RegisterClip(kTrigger, eng::Synthesize("trigger", {{W::Sine, 0, 0.22f, 240, 90, 0.7f, 0.002f, 0.16f},
                                                      {W::Noise, 0, 0.08f, 0, 0, 0.45f, 0.001f, 0.06f, 0, 0.3f},
                                                      {W::Triangle, 0.05f, 0.35f, 1200, 300, 0.2f, 0.01f, 0.2f}}));
}

}  // namespace BirdGame::Sounds
