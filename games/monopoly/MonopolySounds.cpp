/*
 * Makes the game's clips from short lists of synthesiser notes. Registration walks the ESoundName
 * values, picks the recipe of each, hands its notes to the synthesiser and stores the result under
 * the name that Path builds. The template loads the clips through the same Path, so the two sides
 * agree on the keys. The recipes share no state.
 */
#include "games/monopoly/MonopolySounds.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace Monopoly::Sounds {
namespace {
using W = eng::SynthNote::Wave;
using Notes = std::vector<eng::SynthNote>;

// A wooden step of the token.
Notes Move() {
  return {{W::Sine, 0, 0.09f, 520, 380, 0.35f, 0.002f, 0.07f},
          {W::Noise, 0, 0.03f, 0, 0, 0.12f, 0.001f, 0.025f, 0, 0.7f}};
}

// The die rattles in a cup: clicks at uneven gaps, two takes so that rolls differ.
Notes Rattle(const std::vector<float>& at) {
  Notes n;
  for (size_t i = 0; i < at.size(); ++i) {
    n.push_back({W::Noise, at[i], 0.04f, 0, 0, 0.32f, 0.001f, 0.035f, 0, 0.35f});
    // The starting pitch cycles through 1400, 1580 and 1760 with the click's place in the list, so
    // two neighbouring clicks differ.
    n.push_back({W::Triangle, at[i], 0.04f, 1400 + 180 * float(i % 3), 900, 0.12f, 0.001f, 0.03f});
  }
  return n;
}

// Coins into the till: a bright two-note chime.
Notes Buy() {
  return {{W::Triangle, 0, 0.12f, 1318.5f, 0, 0.3f, 0.002f, 0.1f},
          {W::Triangle, 0.08f, 0.3f, 1975.5f, 0, 0.3f, 0.002f, 0.25f},
          {W::Sine, 0.08f, 0.35f, 3951, 0, 0.08f, 0.002f, 0.3f}};
}

// Coins handed over: a short falling jingle.
Notes Pay() {
  Notes n;
  const float tones[] = {1760, 1480, 1245};
  for (int i = 0; i < 3; ++i) n.push_back({W::Triangle, 0.07f * float(i), 0.12f, tones[i], 0, 0.28f, 0.002f, 0.1f});
  n.push_back({W::Noise, 0, 0.2f, 0, 0, 0.06f, 0.002f, 0.15f, 0, 0.2f});
  return n;
}

Notes Negative() {
  // The second note starts at 0.2, where the first ends, and at 330, the pitch the first slides
  // down to, so they join into one fall; the low sine lasts the full 0.6.
  return {{W::Square, 0, 0.2f, 392, 330, 0.16f, 0.004f, 0.08f},
          {W::Square, 0.2f, 0.4f, 330, 220, 0.16f, 0.004f, 0.25f},
          {W::Sine, 0, 0.6f, 110, 90, 0.2f, 0.01f, 0.3f}};
}

Notes Positive() {
  Notes n;
  const float tones[] = {523.25f, 659.25f, 783.99f, 1046.5f};
  for (int i = 0; i < 4; ++i) n.push_back({W::Triangle, 0.07f * float(i), 0.22f, tones[i], 0, 0.3f, 0.003f, 0.16f});
  // Enters at 0.28, one more step of 0.07 after the fourth tone, and an octave above it.
  n.push_back({W::Sine, 0.28f, 0.4f, 2093, 0, 0.1f, 0.01f, 0.3f, 8});
  return n;
}

// A card snapped over.
Notes Flop() {
  return {{W::Noise, 0, 0.1f, 0, 0, 0.3f, 0.003f, 0.08f, 0, 0.5f},
          {W::Sine, 0.04f, 0.08f, 700, 1400, 0.22f, 0.002f, 0.05f}};
}

Notes Recipe(ESoundName s) {
  switch (s) {
    case ESoundName::monopoly_sound_move:
      return Move();
    case ESoundName::monopoly_sound_playDice1:
      return Rattle({0, 0.09f, 0.16f, 0.3f, 0.37f, 0.52f, 0.7f});
    case ESoundName::monopoly_sound_playDice2:
      return Rattle({0, 0.12f, 0.2f, 0.26f, 0.42f, 0.61f, 0.68f});
    case ESoundName::monopoly_sound_buy:
      return Buy();
    case ESoundName::monopoly_sound_pay:
      return Pay();
    case ESoundName::monopoly_sound_negativeEvent:
      return Negative();
    case ESoundName::monopoly_sound_positiveEvent:
      return Positive();
    case ESoundName::monopoly_sound_flop:
      return Flop();
  }
  return {};
}
}  // namespace

std::string Path(ESoundName sound) { return std::string("Sound/MonopolyGame/") + SoundName(sound); }

void Register(eng::Resources& r) {
  // The cast relies on the enumerators running from 0 to kSoundCount - 1 without gaps.
  for (int i = 0; i < kSoundCount; ++i) {
    const auto s = ESoundName(i);
    r.RegisterClip(Path(s), eng::Synthesize(SoundName(s), Recipe(s)));
  }
}

}  // namespace Monopoly::Sounds
