/*
 * Builds the duel's sound clips from short lists of synthesised notes, so no audio files are read
 * here. Register stores each result under a key, and the template loads the clips by the same keys
 * when it wires the ropes and claws, so registration has to come first. The claw's keys go through
 * ClampClip on both sides, which keeps them equal.
 */
#include "games/miner/SuperMinersSounds.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace SuperMinersGame::Sounds {
namespace {
using W = eng::SynthNote::Wave;

// Ratchet clicks of a turning winch, half a second of them.
std::vector<eng::SynthNote> Rope() {
  std::vector<eng::SynthNote> notes;
  for (int i = 0; i < 8; ++i) {
    // Eight clicks spaced 0.0625 s apart start at 0 and end with one at 0.4375 s; the noise and
    // the square tone share each start, so they are heard as one click.
    const float t = 0.0625f * float(i);
    notes.push_back({W::Noise, t, 0.025f, 0, 0, 0.18f, 0.001f, 0.02f, 0, 0.3f});
    notes.push_back({W::Square, t, 0.02f, 900, 600, 0.05f, 0.001f, 0.015f});
  }
  return notes;
}

// The prefix must stay equal to the one written out in kRope and kBar, or the game's clips end up
// under two different paths.
std::string Clip(const char* name) { return std::string("Sound/SuperMinersGame/") + name; }
}  // namespace

std::string ClampClip(EClampSoundName name) { return Clip(ClampSoundName(name)); }

// Each EClampSoundName needs a clip here, because BuildClamp loads all four.
void Register(eng::Resources& r) {
  r.RegisterClip(kRope, eng::Synthesize("rope", Rope()));
  // The click and the noise start together; the rising tone follows 0.02 s later and lasts until
  // 0.2 s.
  r.RegisterClip(kBar, eng::Synthesize("bar", {{W::Square, 0, 0.04f, 1400, 700, 0.18f, 0.001f, 0.03f},
                                               {W::Noise, 0, 0.05f, 0, 0, 0.2f, 0.001f, 0.04f, 0, 0.5f},
                                               {W::Sine, 0.02f, 0.18f, 500, 900, 0.2f, 0.005f, 0.12f}}));
  // A dull knock of rock on steel.
  r.RegisterClip(ClampClip(EClampSoundName::miners_sound_stone),
                 eng::Synthesize("miners_sound_stone", {{W::Sine, 0, 0.16f, 160, 80, 0.7f, 0.001f, 0.12f},
                                                        {W::Noise, 0, 0.08f, 0, 0, 0.3f, 0.001f, 0.07f, 0, 0.7f}}));
  // A bright two-note ding.
  r.RegisterClip(ClampClip(EClampSoundName::miners_sound_gold),
                 eng::Synthesize("miners_sound_gold", {{W::Triangle, 0, 0.18f, 1046, 0, 0.4f, 0.002f, 0.14f},
                                                       {W::Triangle, 0.08f, 0.3f, 1568, 0, 0.4f, 0.002f, 0.26f},
                                                       {W::Sine, 0.08f, 0.3f, 3136, 0, 0.1f, 0.002f, 0.26f}}));
  // A sparkle running up.
  r.RegisterClip(ClampClip(EClampSoundName::miners_sound_diamond),
                 eng::Synthesize("miners_sound_diamond", {{W::Sine, 0, 0.12f, 1760, 0, 0.3f, 0.002f, 0.1f},
                                                          {W::Sine, 0.06f, 0.12f, 2217, 0, 0.3f, 0.002f, 0.1f},
                                                          {W::Sine, 0.12f, 0.12f, 2637, 0, 0.3f, 0.002f, 0.1f},
                                                          {W::Sine, 0.18f, 0.4f, 3520, 0, 0.3f, 0.002f, 0.36f, 12}}));
  // A metallic clank and a rising whirr: the claw gets faster.
  r.RegisterClip(ClampClip(EClampSoundName::miners_sound_tool),
                 eng::Synthesize("miners_sound_tool", {{W::Square, 0, 0.06f, 620, 520, 0.2f, 0.001f, 0.05f},
                                                       {W::Sine, 0, 0.3f, 1870, 1840, 0.2f, 0.001f, 0.26f},
                                                       {W::Saw, 0.08f, 0.35f, 200, 800, 0.15f, 0.02f, 0.1f}}));
}

}  // namespace SuperMinersGame::Sounds
