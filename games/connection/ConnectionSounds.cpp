/*
 * Builds the game's three sounds from synthesised notes and registers them, so no audio files are
 * loaded here.
 */
#include "games/connection/ConnectionSounds.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace TicTacToeGame::Sounds {

void Register(eng::Resources& r) {
  using W = eng::SynthNote::Wave;
  // Both placing sounds share this recipe and differ only in pitch, 392 for red and 523 for blue.
  auto pop = [](float freq) {
    eng::SynthNote body{W::Sine, 0, 0.12f, freq, freq * 1.6f, 0.55f, 0.003f, 0.08f};
    eng::SynthNote click{W::Noise, 0, 0.025f, 0, 0, 0.12f, 0.001f, 0.02f};
    return std::vector<eng::SynthNote>{body, click};
  };
  r.RegisterClip(kRed, eng::Synthesize("red", pop(392)));
  r.RegisterClip(kBlue, eng::Synthesize("blue", pop(523)));
  std::vector<eng::SynthNote> chime;
  const float tones[] = {659.25f, 830.61f, 987.77f, 1318.5f};
  // Notes start 0.07 apart but last 0.35, so they overlap into a chord.
  for (int i = 0; i < 4; ++i) chime.push_back({W::Triangle, 0.07f * float(i), 0.35f, tones[i], 0, 0.35f, 0.005f, 0.25f});
  r.RegisterClip(kWin, eng::Synthesize("win", chime));
}

}  // namespace TicTacToeGame::Sounds
