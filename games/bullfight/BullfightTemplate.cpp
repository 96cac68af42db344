/*
 * Registers the bullfight's pictures, its synthesized sounds and the template that builds its node
 * tree. Build adds the game component to the root early, and the helpers then fill its references
 * as they create the bulls, flash, scores and ripples. Clips are loaded by name during the build,
 * so they have to be registered before the template is used.
 */
#include "games/bullfight/BullfightTemplate.h"

#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/Text.h"
#include "games/bullfight/BullArt.h"
#include "games/bullfight/BullFightGameMg.h"
#include "games/bullfight/BullMotion.h"
#include "games/bullfight/TapRipples.h"
#include "util/GameChrome.h"
#include "util/TapRipple.h"

namespace BullFightGame {
namespace {
constexpr const char* kClipPushRed = "Sound/BullfightGame/pushRed";
constexpr const char* kClipPushBlue = "Sound/BullfightGame/pushBlue";
constexpr const char* kClipBout = "Sound/BullfightGame/bout";

void RegisterClips(eng::Resources& r) {
  using W = eng::SynthNote::Wave;
  // A hoof stamping into sand and a snort: a low thump under a burst of breathy noise.
  auto push = [](float pitch) {
    // Only the thump follows the pitch: blue's 1.25 turns 110 and 48 into 137.5 and 60, while both
    // noise layers stay the same for either side.
    eng::SynthNote thump{W::Sine, 0, 0.16f, 110 * pitch, 48 * pitch, 0.7f, 0.002f, 0.12f};
    eng::SynthNote grit{W::Noise, 0, 0.05f, 0, 0, 0.18f, 0.001f, 0.04f, 0, 0.5f};
    eng::SynthNote snort{W::Noise, 0.04f, 0.16f, 0, 0, 0.22f, 0.02f, 0.1f, 0, 0.82f};
    return std::vector<eng::SynthNote>{thump, grit, snort};
  };
  r.RegisterClip(kClipPushRed, eng::Synthesize("pushRed", push(1)));
  r.RegisterClip(kClipPushBlue, eng::Synthesize("pushBlue", push(1.25f)));
  // A short brass call for a bout won.
  std::vector<eng::SynthNote> call;
  // A rising C major chord: G4, C5, E5, G5. Notes start 0.09 seconds apart but last 0.14, so they
  // overlap, and the last is held for 0.45.
  const float tones[] = {392, 523.25f, 659.25f, 783.99f};
  for (int i = 0; i < 4; ++i)
    call.push_back({W::Saw, 0.09f * float(i), i == 3 ? 0.45f : 0.14f, tones[i], 0, 0.22f, 0.01f, 0.1f, i == 3 ? 6.f : 0.f, 0.35f});
  r.RegisterClip(kClipBout, eng::Synthesize("bout", call));
}

eng::AudioSource* Source(eng::Node* n, const char* clip) {
  auto* s = n->AddComponent<eng::AudioSource>();
  s->clip = eng::Engine::Get().resources().LoadClip(clip);
  return s;
}

/// A bull facing up, its hooves and tail under the body; blue's is turned to face red.
eng::Node* Bull(eng::Node* pair, bool red, BullFightGameMg* mg) {
  const Tuning& k = kTuning;
  eng::Node* bull = eng::Node::Create(red ? "RedBull" : "BlueBull", pair);
  bull->SetSize({k.bullWidth, k.bullLength});
  // The centres are 464 apart and each bull is 440 long, which leaves 24 units between the heads.
  bull->SetAnchoredPosition({0, red ? -k.bullOffset : k.bullOffset});
  // Hooves, tail and body are children in the bull's own space, so this one turn lets both sides
  // share the same rest places and motions.
  if (!red) bull->SetLocalRotation(180);
  for (int i = 0; i < 4; ++i)
    eng::PictureNode(BullMotion::kHoofs[i], bull, red ? BullArt::kHoofRed : BullArt::kHoofBlue)
        .Size({k.hoofSize, k.hoofSize * 1.2f}).At(BullMotion::HoofRest(i));
  eng::Node* tail = eng::PictureNode("Tail", bull, red ? BullArt::kTailRed : BullArt::kTailBlue)
      .Size({44, 120}).At({}).node();
  // With the pivot at the top centre, where the tail's picture is attached, the states' rotation
  // swings the tail from its root and not about its middle.
  tail->SetPivot({0.5f, 1});
  tail->SetLocalPosition(BullMotion::TailRest());
  eng::PictureNode("Body", bull, red ? BullArt::kBodyRed : BullArt::kBodyBlue)
      .Size({k.bullWidth, k.bullLength}).At({});
  auto* animator = bull->AddComponent<eng::Animator>();
  // The same literals as the state names in BullFightGameMg.cpp; change them together, or playAni
  // asks for states that were not added.
  BullMotion::AddStates(*animator, red ? "cattle01" : "bull01", red ? "cattle" : "bull");
  (red ? mg->RedAnimator : mg->BlueAnimator) = animator;
  (red ? mg->RedAudioSource : mg->BlueAudioSource) = Source(bull, red ? kClipPushRed : kClipPushBlue);
  return bull;
}

void BuildPair(eng::Node* root, BullFightGameMg* mg) {
  const Tuning& k = kTuning;
  eng::Node* pair = eng::Node::Create("GameBox", root);
  pair->SetSize({k.bullWidth, 2 * k.bullLength});
  Bull(pair, true, mg);
  Bull(pair, false, mg);
  // A child of the pair, so it travels with the bulls and stays at the point where their heads
  // meet. It is created after them to lie on top.
  eng::Node* flash = eng::PictureNode("TriggerIco", pair, BullArt::kFlash)
      .Size({k.flashSize, k.flashSize}).At({}).node();
  flash->SetActive(false);
  mg->GameBoxRt = pair;
  mg->TriggerIcoGo = flash;
}

void BuildHints(eng::Node* root, bool twoPlayers) {
  for (bool red : {true, false}) {
    // The computer needs no hint, so blue's is built only for two players.
    if (!red && !twoPlayers) continue;
    const float y = red ? -kTuning.hintDistance : kTuning.hintDistance;
    // At 430 from the centre a hint spans 325 to 535, clear of the track's edge at 280. The
    // mirrored place and half turn give blue the same view from the opposite end.
    eng::Node* hint = eng::PictureNode(red ? "RedHint" : "BlueHint", root, BullArt::kHint)
        .Size({210, 210}).At({red ? 430.f : -430.f, y}).node();
    if (!red) hint->SetLocalRotation(180);
    hint->GetComponent<eng::Image>()->SetColor(eng::Color(1, 1, 1, 0.75f));
    // Shrinks to 0.86 and back, 0.45 seconds each way, without end.
    eng::tween::Scale(hint, 0.86f, 0.45f)->SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
  }
}

TapRipples* BuildRipples(eng::Node* root) {
  eng::Node* layer = eng::Node::Create("Ripples", root);
  layer->Stretch();
  auto* ripples = layer->AddComponent<TapRipples>();
  // The rings are made up front and hidden, so a tap needs no new node.
  for (int i = 0; i < kTuning.ripplePool; ++i) {
    eng::Node* ring = eng::PictureNode("Ripple" + std::to_string(i), layer, BullArt::kRipple)
        .Size({kTuning.rippleSize, kTuning.rippleSize}).At({}).node();
    ring->AddComponent<dp::TapRipple>();
    ring->SetActive(false);
    ripples->rings.push_back(ring);
  }
  return ripples;
}

eng::Node* Build(eng::Node* parent) {
  const Tuning& k = kTuning;
  // Read once here: the mode has to be set before the template is built, as hints and score badges
  // depend on it.
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  eng::Node* root = eng::Node::Create(kGameName, parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);
  BuildHints(root, twoPlayers);
  eng::PictureNode("Track", root, BullArt::kTrack).Size({k.trackWidth, 2 * k.trackHalfLength}).At({});
  // Belongs to the root and not to the pair, so it lies still while the bulls slide along it.
  eng::PictureNode("Rope", root, BullArt::kRope).Size({44, 2 * k.trackHalfLength - 60}).At({});
  // Has to exist before BuildPair, which stores the animators, sound sources, pair and flash in
  // it.
  auto* mg = root->AddComponent<BullFightGameMg>();
  BuildPair(root, mg);
  auto scores = dp::GameChrome::ScoreBadges(root, k.scoreDistance, twoPlayers);
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  mg->Ripples = BuildRipples(root);
  mg->BoutAudioSource = Source(root, kClipBout);
  return root;
}
}  // namespace

void RegisterBullfight(eng::Resources& r) {
  BullArt::Register(r);
  RegisterClips(r);
  r.RegisterTemplate("GamePrefabs/BullfightGame", Build);
}

}  // namespace BullFightGame
