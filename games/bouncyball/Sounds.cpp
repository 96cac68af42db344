#include "games/bouncyball/Sounds.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/scene/Node.h"

namespace BouncyBallGame {
namespace {
using W = eng::SynthNote::Wave;

// A saucer powering up: a rising warble and a bright ping.
std::vector<eng::SynthNote> StartNotes() {
  return {{W::Sine, 0, 0.45f, 220, 880, 0.35f, 0.01f, 0.12f, 18, 0, 14},
          {W::Triangle, 0.32f, 0.3f, 1320, 0, 0.3f, 0.004f, 0.24f}};
}

// A goal: two falling notes, a little sad for the side that let it in.
std::vector<eng::SynthNote> ScoreNotes() {
  return {{W::Square, 0, 0.16f, 784, 0, 0.16f, 0.004f, 0.1f, 0, 0.6f},
          {W::Square, 0.14f, 0.3f, 523.25f, 0, 0.16f, 0.004f, 0.22f, 0, 0.6f},
          {W::Sine, 0.14f, 0.34f, 261.6f, 0, 0.3f, 0.004f, 0.26f}};
}

// An elastic rail: a twang that sags in pitch and wobbles.
std::vector<eng::SynthNote> Elasto1Notes() {
  return {{W::Triangle, 0, 0.26f, 330, 190, 0.42f, 0.002f, 0.2f, 22, 0, 24},
          {W::Sine, 0, 0.08f, 660, 420, 0.16f, 0.001f, 0.06f}};
}

// The ball on a saucer: a springy boing.
std::vector<eng::SynthNote> Elasto2Notes() {
  return {{W::Sine, 0, 0.2f, 260, 620, 0.5f, 0.002f, 0.14f, 30, 0, 30},
          {W::Noise, 0, 0.03f, 0, 0, 0.12f, 0.001f, 0.025f, 0, 0.7f}};
}
}  // namespace

void Sounds::RegisterClips(eng::Resources& r) {
  r.RegisterClip(kClipStart, eng::Synthesize("start", StartNotes()));
  r.RegisterClip(kClipScore, eng::Synthesize("score", ScoreNotes()));
  r.RegisterClip(kClipElasto1, eng::Synthesize("elasto1", Elasto1Notes()));
  r.RegisterClip(kClipElasto2, eng::Synthesize("elasto2", Elasto2Notes()));
}

const eng::AudioClip* Sounds::ClipFor(Clip clip) const {
  switch (clip) {
    case Clip::Start: return startClip;
    case Clip::Score: return scoreClip;
    case Clip::Elasto1: return elastoClip1;
    case Clip::Elasto2: return elastoClip2;
  }
  return nullptr;
}

void Sounds::Play(const eng::Node* from, Clip clip) {
  if (!from) return;
  auto* sounds = from->GetComponentInParent<Sounds>();
  if (!sounds || !sounds->source) return;
  if (const eng::AudioClip* c = sounds->ClipFor(clip)) sounds->source->PlayOneShot(c);
}

}  // namespace BouncyBallGame
