/*
 * Builds the node trees of bird dodge in code and registers them as templates. Build makes the
 * whole game: backdrop, clouds, layers, both birds and the life badges, then a BirdGameMg that is
 * handed references to them. Bars, trail marks and crash pops are templates of their own, which
 * BirdGameMg knows only by name. Sizes, speeds and positions come mostly from kTuning, while the
 * pictures and clips are looked up under the paths that Pictures and Sounds register.
 */
#include "games/bird/BirdTemplate.h"

#include <cmath>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/Text.h"
#include "games/bird/BirdBoxMg.h"
#include "games/bird/BirdCloudMg.h"
#include "games/bird/BirdFlyIco.h"
#include "games/bird/BirdGameMg.h"
#include "games/bird/BirdPictures.h"
#include "games/bird/BirdPipelineMg.h"
#include "games/bird/BirdSounds.h"
#include "games/bird/BirdTuning.h"
#include "util/GameChrome.h"
#include "util/TapRipple.h"

namespace BirdGame {
namespace {
// Each name is used twice, to register the builder and to fill a field of BirdGameMg, so both must
// keep using the same constant.
constexpr const char* kPipelinePrefab = "Prefabs/BirdGame/pipeline";
constexpr const char* kFlyIcoPrefab = "Prefabs/BirdGame/FlyIco";
constexpr const char* kTriggerAniPrefab = "Prefabs/BirdGame/TriggerAni";

// A layer fills its parent, so anchors inside it refer to the parent's edges. The bars depend on
// this: Init pins them to the top corners of their layer.
eng::Node* Layer(const char* name, eng::Node* parent) {
  eng::Node* n = eng::Node::Create(name, parent);
  n->Stretch();
  return n;
}

// The bar stands up from its pivot at the outer end; Init lays it over into the lane.
eng::Node* BuildPipeline(eng::Node* parent) {
  eng::Image* img = eng::PictureNode("pipeline", parent, Pictures::kPipeline)
                        .Size({kTuning.pipelineWidth, kTuning.pipelineLength});
  eng::Node* n = img->node();
  // Init turns the bar about this point and pushes it outwards by its length less its reach. With
  // a reach of 200, the pivot lies 500 outside the edge and 200 of the 700 units show. Another
  // pivot would break that sum.
  n->SetPivot({0.5f, 0});
  n->AddComponent<eng::BoxCollider>()->FitRect();
  n->AddComponent<BirdPipelineMg>()->pipelineRt = n;
  // A new bar stays hidden until Init places it and switches it on.
  n->SetActive(false);
  return n;
}

eng::Node* BuildFlyIco(eng::Node* parent) {
  eng::Image* img = eng::PictureNode("FlyIco", parent, Pictures::kFlyIcoRed).Size(kTuning.printSize);
  auto* mark = img->node()->AddComponent<BirdFlyIco>();
  // The red picture is just the starting one; the mark gets both paths, so one template serves
  // either side.
  mark->image = img;
  mark->redSpr = Pictures::kFlyIcoRed;
  mark->blueSpr = Pictures::kFlyIcoBlue;
  return img->node();
}

eng::Node* BuildTriggerAni(eng::Node* parent) {
  eng::Image* img = eng::PictureNode("TriggerAni", parent, Pictures::kTriggerAni).Size(kTuning.triggerAniSize);
  img->node()->AddComponent<dp::TapRipple>()->image = img;
  return img->node();
}

// A flap: the wings beat once, wide and back.
eng::AnimState BirdAni() {
  const float duration = kTuning.flyTime;
  return {"BirdAni", duration, false, [duration](eng::Node* n, float s) {
            // k climbs from 0 to 1 and back, so halfway, at 0.1 s of 0.2 s, the bird is 1.22 wide
            // and 0.92 high. Without the clamp, a time past the end would turn the sine negative
            // and shrink the wings.
            const float k = std::sin(eng::kPi * std::min(s / duration, 1.f));
            n->SetLocalScale({1 + 0.22f * k, 1 - 0.08f * k});
          },
          {}};
}

void BuildCloud(eng::Node* root) {
  eng::Node* box = Layer("CloudBox", root);
  eng::Node* strip = eng::Node::Create("Clouds", box);
  strip->SetAnchors({0.5f, 0}, {0.5f, 0});
  strip->SetPivot({0.5f, 0});
  strip->SetSize({1125, kTuning.cloudHeight});
  for (int i = 0; i < 2; ++i) {
    eng::Image* img = eng::PictureNode("Cloud", strip, Pictures::kCloud).Size({1125, kTuning.cloudHeight});
    // The strips sit at 0 and 2698, exactly one height apart; any other spacing would leave a gap
    // or an overlap in the sky.
    img->node()->SetAnchoredPosition({0, float(i) * kTuning.cloudHeight});
  }
  auto* cloud = box->AddComponent<BirdCloudMg>();
  cloud->cloudRt = strip;
  cloud->speed = kTuning.cloudSpeed;
}

// One side's box, resting in the middle of its half until play slides it into place, and
// the bird in it with its collider, its flap, its sounds and its steering.
eng::Node* BuildBird(eng::Node* root, bool red, const std::vector<const eng::AudioClip*>& clips) {
  eng::Node* box = eng::Node::Create(red ? "BirdBoxRed" : "BirdBoxBlue", root);
  box->SetSize({1125, 10});
  // Red starts at -420 and blue at 420. The box carries the height on the screen, while the bird
  // inside it moves sideways.
  box->SetAnchoredPosition({0, red ? -kTuning.birdBoxStartY : kTuning.birdBoxStartY});
  eng::Node* bird = eng::Node::Create(red ? "BirdRed" : "BirdBlue", box);
  bird->SetSize({kTuning.birdWidth, kTuning.birdHeight});
  bird->AddComponent<eng::Rigidbody>(eng::BodyType::Kinematic);
  // The circle is 112 across and the art 210 wide, so a bar can pass through a wing tip without a
  // crash.
  bird->AddComponent<eng::CircleCollider>(kTuning.birdRadius)->SetTrigger(true);
  eng::Image* art = eng::PictureNode("Art", bird, red ? Pictures::kBirdRed : Pictures::kBirdBlue)
                        .Size({kTuning.birdWidth, kTuning.birdHeight});
  // The animator sits on the art, not on the bird, so the flap stretches the picture and leaves
  // the collider's node unscaled.
  auto* animator = art->node()->AddComponent<eng::Animator>();
  animator->AddState(BirdAni());
  auto* mg = bird->AddComponent<BirdBoxMg>();
  mg->birdBoxRt = bird;
  mg->isRed = red;
  mg->animator = animator;
  mg->audioSource = bird->AddComponent<eng::AudioSource>();
  mg->clipList = clips;
  mg->flySpeed = kTuning.flySpeed;
  return box;
}

eng::Node* RayIco(eng::Node* box, const char* name, float x) {
  eng::Node* n = eng::Node::Create(name, box);
  // An empty node that only marks a position. As a child of the box it moves along when the box
  // slides: with blue at rest at 700, the rays start at 560.
  n->SetAnchoredPosition({x, kTuning.aiRayY});
  return n;
}

eng::Node* Build(eng::Node* parent) {
  // Read once, while the tree is built, so the kind of opponent must be set before the template is
  // instantiated.
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  auto& res = eng::Engine::Get().resources();
  eng::Node* root = eng::Node::Create(kGameName, parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);
  // The order of creation is the order of drawing: clouds, trail marks, bars, birds, crash pops,
  // then badges. Moving a call changes what covers what.
  BuildCloud(root);
  eng::Node* marks = Layer("FlyIcoBox", root);
  eng::Node* lane = Layer("GameBox", root);
  // The order must match EBirdSoundName, crash at 0 and flap at 1.
  const std::vector<const eng::AudioClip*> clips = {res.LoadClip(Sounds::kTrigger), res.LoadClip(Sounds::kFlap)};
  eng::Node* red = BuildBird(root, true, clips);
  eng::Node* blue = BuildBird(root, false, clips);
  eng::Node* effects = Layer("EffectBox", root);
  auto scores = dp::GameChrome::ScoreBadges(root, kTuning.scoreDistance, twoPlayers);

  auto* mg = root->AddComponent<BirdGameMg>();
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  mg->gameBoxRt = lane;
  mg->flyIcoBoxRt = marks;
  mg->effectBoxRt = effects;
  mg->birdBoxRedRt = red;
  mg->birdBoxBlueRt = blue;
  // Both rays hang on blue's box because the computer always plays blue.
  mg->rayIcoLeftRt = RayIco(blue, "rayIcoLeftRt", -kTuning.aiRayX);
  mg->rayIcoRightRt = RayIco(blue, "rayIcoRightRt", kTuning.aiRayX);
  mg->pipelinePrefab = kPipelinePrefab;
  mg->flyIcoPrefab = kFlyIcoPrefab;
  mg->triggerAniPrefab = kTriggerAniPrefab;
  mg->moveSpeed = kTuning.moveSpeed;
  mg->aiRayDist = kTuning.aiRayDist;
  return root;
}

}  // namespace

void RegisterTemplate(eng::Resources& r) {
  r.RegisterTemplate(kPipelinePrefab, BuildPipeline);
  r.RegisterTemplate(kFlyIcoPrefab, BuildFlyIco);
  r.RegisterTemplate(kTriggerAniPrefab, BuildTriggerAni);
  r.RegisterTemplate(kTemplate, Build);
}

}  // namespace BirdGame
