/*
 * Registers the game's four sounds, each made from a short list of noise, sine and triangle notes
 * under a key from the header. The template loads them by the same keys, and the controller plays
 * them as a bout unfolds.
 */
#include "games/clap/ClapHandsClips.h"

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace ClapHandsGame::Clips {
namespace {
using W = eng::SynthNote::Wave;
}  // namespace

// Noise notes leave at zero the two slots where the sine and triangle notes hold the start and end
// of their sweep.
void Register(eng::Resources& r) {
  // Skin on skin: a bright crack over a short low thump.
  r.RegisterClip(kPia, eng::Synthesize("pia", {
                                                  {W::Noise, 0, 0.03f, 0, 0, 0.7f, 0.001f, 0.025f},
                                                  {W::Noise, 0, 0.14f, 0, 0, 0.45f, 0.001f, 0.12f, 0, 0.35f},
                                                  {W::Sine, 0, 0.12f, 190, 70, 0.55f, 0.002f, 0.1f},
                                              }));
  // A dull knock on the table and a falling "wah" for the hand that got away.
  r.RegisterClip(kPiaNull, eng::Synthesize("pia_null", {
                                                           {W::Sine, 0, 0.1f, 120, 60, 0.5f, 0.002f, 0.08f},
                                                           {W::Noise, 0, 0.06f, 0, 0, 0.2f, 0.001f, 0.05f, 0, 0.7f},
                                                           {W::Triangle, 0.06f, 0.32f, 392, 196, 0.3f, 0.01f, 0.2f},
                                                       }));
  // Noise alone, with no tone. It plays as the slap sets off, half a second before the impact
  // sound.
  r.RegisterClip(kSwing, eng::Synthesize("swing", {
                                                      {W::Noise, 0, 0.22f, 0, 0, 0.28f, 0.09f, 0.12f, 0, 0.8f},
                                                  }));
  // The sine climbs from 320 to 760, the opposite of the falling 392 to 196 in the sound of a
  // missed slap.
  r.RegisterClip(kDodge, eng::Synthesize("dodge", {
                                                      {W::Noise, 0, 0.16f, 0, 0, 0.22f, 0.03f, 0.1f, 0, 0.6f},
                                                      {W::Sine, 0, 0.12f, 320, 760, 0.16f, 0.01f, 0.08f},
                                                  }));
}

}  // namespace ClapHandsGame::Clips
