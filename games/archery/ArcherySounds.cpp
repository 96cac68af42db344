#include "games/archery/ArcherySounds.h"

#include <vector>

#include "core/RunningGame.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "games/archery/ArcheryGameMg.h"

namespace ArcheryGame {
namespace {
using W = eng::SynthNote::Wave;

// A target knocked down: a hollow wooden thock, a bright pop and a short shower of chips.
std::vector<eng::SynthNote> Dis() {
  return {{W::Sine, 0, 0.14f, 330, 150, 0.7f, 0.001f, 0.11f},
          {W::Triangle, 0, 0.06f, 1200, 700, 0.25f, 0.001f, 0.05f},
          {W::Noise, 0.01f, 0.12f, 0, 0, 0.22f, 0.002f, 0.1f, 0, 0.35f},
          {W::Sine, 0.03f, 0.2f, 1568, 1760, 0.16f, 0.003f, 0.16f}};
}

// A bow released: the string's low twang bending down, and the swish of the arrow leaving.
std::vector<eng::SynthNote> Shoot() {
  return {{W::Triangle, 0, 0.22f, 196, 150, 0.5f, 0.001f, 0.18f, 4, 0, 18},
          {W::Saw, 0, 0.1f, 392, 300, 0.08f, 0.001f, 0.08f, 0, 0.6f},
          {W::Noise, 0.02f, 0.2f, 0, 0, 0.28f, 0.04f, 0.14f, 0, 0.7f}};
}
}  // namespace

void Sounds::Play(const eng::AudioClip* Sounds::*clip) {
  ArcheryGameMg* game = dp::RunningGame<ArcheryGameMg>();
  Sounds* s = game ? game->sounds.get() : nullptr;
  if (!s || !s->audioSource || !(s->*clip)) return;
  s->audioSource->PlayOneShot(s->*clip);
}

void Sounds::PlayDis() { Play(&Sounds::disClip); }
void Sounds::PlayShoot() { Play(&Sounds::shootClip); }

void Sounds::Register(eng::Resources& r) {
  r.RegisterClip(kClipDis, eng::Synthesize("dis", Dis()));
  r.RegisterClip(kClipShoot, eng::Synthesize("shoot", Shoot()));
}

}  // namespace ArcheryGame
