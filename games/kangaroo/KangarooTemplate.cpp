/*
 * Builds the node tree of a race and wires its components to each other, with the layout and
 * timing mostly taken from kTuning. RegisterTemplate hands over the builders, and Build then makes
 * both sides with the same code before it adds the clocks, sounds and game manager, which need
 * pointers to finished parts. Within a side the scrolling container comes first, because the
 * strip, both kangaroos and the controller refer to its GroundPosition. The leap, sensor and body
 * sit on a kangaroo's own node, while its animation states change just the child picture.
 */
#include "games/kangaroo/KangarooTemplate.h"

#include <cmath>
#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/Text.h"
#include "games/kangaroo/GameSound.h"
#include "games/kangaroo/GroundItem.h"
#include "games/kangaroo/GroundMgr.h"
#include "games/kangaroo/GroundPosition.h"
#include "games/kangaroo/KangarooAni.h"
#include "games/kangaroo/KangarooBroGameMg.h"
#include "games/kangaroo/KangarooController.h"
#include "games/kangaroo/KangarooJump.h"
#include "games/kangaroo/KangarooPictures.h"
#include "games/kangaroo/KangarooSounds.h"
#include "games/kangaroo/KangarooTuning.h"
#include "games/kangaroo/SpaceItem.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace KanGarooGame {
namespace {
// BuildSide passes these keys to GroundMgr as plain strings and RegisterTemplate registers the
// builders under them, so both must keep using the same constants.
constexpr const char* kGroundRed = "Prefabs/KanGarooGame/GroundRed";
constexpr const char* kGroundBlue = "Prefabs/KanGarooGame/GroundBlue";
constexpr const char* kSpace = "Prefabs/KanGarooGame/Space";

// A piece's origin is the middle of its top edge; its collider hangs below that edge.
template <class Piece>
eng::Node* BuildPiece(eng::Node* parent, const char* name, const char* picture) {
  eng::Node* n = eng::Node::Create(name, parent);
  n->SetPivot({0.5f, 1});
  n->SetSize({100, kTuning.groundDepth});
  if (picture) {
    auto* img = n->AddComponent<eng::Image>();
    img->SetPicture(picture);
    img->SetRaycastTarget(false);
  }
  auto* box = n->AddComponent<eng::BoxCollider>(eng::Vec2{100, kTuning.groundColliderDepth});
  // The offset is from the pivot on the top edge: a box 60 deep centred at -30 spans 0 to -60,
  // flush with the surface.
  box->SetOffset({0, -kTuning.groundColliderDepth / 2});
  // A null picture is what marks a gap: its box reports contact as a trigger, while ground gets a
  // solid one.
  box->SetTrigger(!picture);
  auto* piece = n->AddComponent<Piece>();
  piece->boxCollider = box;
  piece->colliderInset = picture ? 0 : kTuning.spaceInset;
  return n;
}

eng::Node* BuildGroundRed(eng::Node* parent) { return BuildPiece<GroundItem>(parent, "Ground", Pictures::GroundRed); }
eng::Node* BuildGroundBlue(eng::Node* parent) { return BuildPiece<GroundItem>(parent, "Ground", Pictures::GroundBlue); }
eng::Node* BuildSpace(eng::Node* parent) { return BuildPiece<SpaceItem>(parent, "Space", nullptr); }

// The states turn, squash and swap the pose of the kangaroo's picture; the node itself is
// moved by the leap.
struct Pose {
  EKangarooPose pose = EKangarooPose::Stand;
  eng::Vec2 scale{1, 1};
  float turn = 0;
  // Canvas units downward; ApplyPose negates it.
  float drop = 0;
  float alpha = 1;
};

// Writes every property on each call, so nothing lingers from the state before, such as the faded
// alpha of a fall. It finds the picture by the child name "Body" and does nothing if that child or
// its image is absent. The position is absolute, which relies on the body resting at {0, 0}.
void ApplyPose(eng::Node* kangaroo, bool red, bool second, const Pose& p) {
  eng::Node* body = kangaroo->Find("Body");
  auto* img = body ? body->GetComponent<eng::Image>() : nullptr;
  if (!img) return;
  img->SetPicture(Pictures::Kangaroo(red, second, p.pose));
  img->SetAlpha(p.alpha);
  body->SetLocalScale(p.scale);
  body->SetLocalRotation(p.turn);
  body->SetLocalPosition({0, -p.drop});
}

// Wraps a function from elapsed seconds to a Pose as an animator state. The lambda keeps its own
// copies of the flags and the function, so it can outlive this call.
eng::AnimState State(const std::string& name, float duration, bool loop, bool red, bool second,
                     std::function<Pose(float)> pose) {
  return {name, duration, loop,
          [red, second, pose](eng::Node* n, float s) { ApplyPose(n, red, second, pose(s)); }, {}};
}

// State names end in the kangaroo's tag, as in "kangaroo_jump_red1". KangarooAni receives the same
// tag as playerTag, so the two must agree.
void AddStates(eng::Animator* a, const std::string& tag, bool red, bool second) {
  // The stride takes 0.5 * 0.6 = 0.3 s, shorter than the 0.5 s arc.
  const float windUp = kTuning.jumpAniTime, over = kTuning.jumpTimeOne * 0.6f;
  a->AddState(State("kangaroo_idle_" + tag, 1.4f, true, red, second, [](float s) {
    // One whole sine wave fits the 1.4 s loop, so its end meets its start without a jerk. At 0.35
    // s w is 1 and the scale is {0.988, 1.025}.
    const float w = std::sin(s / 1.4f * 2 * eng::kPi);
    return Pose{EKangarooPose::Stand, {1 - 0.012f * w, 1 + 0.025f * w}};
  }));
  a->AddState(State("kangaroo_jump_" + tag, windUp, false, red, second, [windUp](float s) {
    // The clamp holds the full crouch, scale {1.1, 0.8}, if time runs past the wind-up.
    const float k = eng::Evaluate(eng::Ease::OutQuad, std::min(s / windUp, 1.f));
    return Pose{EKangarooPose::Tuck, {1 + 0.1f * k, 1 - 0.2f * k}};
  }));
  a->AddState(State("kangaroo_stride_over_" + tag, over, false, red, second, [over](float s) {
    // Turns evenly from 18 to -18 degrees, passing level at 0.15 s.
    const float k = std::min(s / over, 1.f);
    return Pose{EKangarooPose::Stretch, {0.96f, 1.06f}, 18 - 36 * k};
  }));
  a->AddState(State("kangaroo_ecptoma_" + tag, 0.35f, false, red, second, [](float s) {
    // OutBack runs past 1 before it settles, so the squashed body springs slightly over its normal
    // size and then rests at scale 1 with no turn.
    const float k = eng::Evaluate(eng::Ease::OutBack, std::min(s / 0.35f, 1.f));
    return Pose{EKangarooPose::Tuck, {1.08f - 0.08f * k, 0.86f + 0.14f * k}, -8 * (1 - k)};
  }));
  a->AddState(State("kangaroo_die_" + tag, 0.9f, false, red, second, [](float s) {
    // The square makes the drop speed up: at 0.45 s k is 0.5, giving 130 units down, alpha 0.75
    // and a turn of -100 degrees. At the end the picture is fully transparent.
    const float k = std::min(s / 0.9f, 1.f);
    return Pose{EKangarooPose::Stretch, {1, 1}, -200 * k, 520 * k * k, 1 - k * k};
  }));
}

KangarooJump* BuildKangaroo(eng::Node* container, const char* name, bool red, bool second, float x) {
  eng::Node* n = eng::Node::Create(name, container);
  n->SetSize(kTuning.kangarooSize);
  n->SetLocalPosition({x, 0});
  // Kinematic, so the leap sets the position and physics forces do not.
  n->AddComponent<eng::Rigidbody>(eng::BodyType::Kinematic);
  auto* foot = n->AddComponent<eng::BoxCollider>(kTuning.footSize);
  foot->SetTrigger(true);
  eng::Image* img = eng::PictureNode("Body", n, Pictures::Kangaroo(red, second, EKangarooPose::Stand))
                        .Size(kTuning.kangarooSize);
  // With the pivot at the feet, squashing and stretching leave them on the ground.
  img->node()->SetPivot({0.5f, 0});
  img->node()->SetLocalPosition({0, 0});
  img->SetShadow({0, -6}, 14, dp::Palette::Shadow);

  auto* jump = n->AddComponent<KangarooJump>();
  jump->isRed = red;
  jump->targetPos = {x, 0};
  // Progress runs from 0 to 1 with slope 1.5 leaving the first key and 0.6 reaching the last; the
  // outer slopes are zero.
  jump->jumpCurveOne = eng::AnimationCurve({{0, 0, 0, kTuning.curveTakeOffSlope}, {1, 1, kTuning.curveLandingSlope, 0}});
  jump->jumpTimeOne = kTuning.jumpTimeOne;
  jump->jumpOneAngle = kTuning.jumpOneAngle;
  jump->jumpAniTime = kTuning.jumpAniTime;

  auto* animator = n->AddComponent<eng::Animator>();
  const std::string tag = std::string(red ? "red" : "blue") + (second ? "2" : "1");
  AddStates(animator, tag, red, second);
  auto* ani = n->AddComponent<KangarooAni>();
  ani->animator = animator;
  ani->playerTag = tag;
  ani->kangarooJump = jump;
  // Dust hangs from the kangaroo's node rather than from Body, so the poses don't squash, turn or
  // fade it.
  ani->dust = eng::PictureNode("Dust", n, Pictures::Dust).Size({170, 60}).At({0, 18}).node();
  ani->dust->SetActive(false);
  return jump;
}

// One side: its sky, its scrolling container with the strip and the pair, and its tap hint.
// Blue's side is red's turned half a turn: its course runs the other way, upside down on the
// screen, and reads the right way up for the player across the device.
KangarooController* BuildSide(eng::Node* root, bool red) {
  const float half = eng::Engine::CanvasSize().y / 2;
  eng::Node* side = eng::Node::Create(red ? "RedSide" : "BlueSide", root);
  side->SetSize({eng::Engine::CanvasSize().x, half});
  // Each side is centred in its half: a canvas 2436 high gives half = 1218 and centres at -609 for
  // red and 609 for blue.
  side->SetAnchoredPosition({0, red ? -half / 2 : half / 2});
  // The turn carries all the children with it, so the same coordinates below serve both sides.
  if (!red) side->SetLocalRotation(180);
  eng::PictureNode("Scenery", side, red ? Pictures::SceneryRed : Pictures::SceneryBlue)
      .Size({eng::Engine::CanvasSize().x, half});

  eng::Node* container = eng::Node::Create("GroundPosition", side);
  container->SetLocalPosition({kTuning.restX, kTuning.groundY});
  auto* position = container->AddComponent<GroundPosition>();
  // Target and position start equal, so there is no distance to scroll at first.
  position->targetPos = container->localPosition();

  eng::Node* strip = eng::Node::Create("SelfGround", container);
  auto* ground = strip->AddComponent<GroundMgr>();
  ground->groundPostion = position;
  ground->selfGround = strip;
  ground->sideFrame = side;
  ground->templateObj = red ? kGroundRed : kGroundBlue;
  ground->templateSpace = kSpace;

  // Half of 1.1 world units is about 134 canvas units, which puts the pair at -134 and 134 around
  // the container's origin.
  const float apart = ToCanvas(kTuning.startGap) / 2;
  KangarooJump* k1 = BuildKangaroo(container, "Kangaroo1", red, false, -apart);
  KangarooJump* k2 = BuildKangaroo(container, "Kangaroo2", red, true, apart);
  // Partners point at each other, so linking waits until both exist.
  for (auto [k, partner] : {std::pair{k1, k2}, std::pair{k2, k1}}) {
    k->jumpTransform = partner->node();
    k->jumpKangarooJump = partner;
    k->groundPosition = position;
  }

  eng::Image* hint = eng::PictureNode("ClickBtn", side, Pictures::TapHint).Size(kTuning.tapHintSize).At(kTuning.tapHintAt);
  // Loops without end, growing to 1.12 and back in 0.7 s each way.
  eng::tween::Scale(hint->node(), 1.12f, 0.7f)->SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);

  auto* controller = side->AddComponent<KangarooController>();
  controller->isRed = red;
  controller->groundMgr = ground;
  controller->kj1 = k1;
  controller->kj2 = k2;
  controller->jumpDistance = kTuning.jumpDistance;
  controller->clickBtn = hint->node();
  controller->groundPosition = position;
  return controller;
}

eng::Text* Clock(eng::Node* root, const char* name, eng::Vec2 at, bool facesAcross) {
  eng::Node* n = eng::Node::Create(name, root);
  n->SetSize({220, 130});
  n->SetAnchoredPosition(at);
  if (facesAcross) n->SetLocalRotation(180);
  auto* plate = n->AddComponent<eng::Image>();
  plate->SetRoundRect(60);
  plate->SetColor(dp::Palette::Paper);
  plate->SetOutline(6, dp::Palette::Gold);
  plate->SetShadow({0, -8}, 16, dp::Palette::Shadow);
  // The plate takes no taps itself.
  plate->SetRaycastTarget(false);
  auto* text = dp::GameChrome::Label(n, "TimeText", "60", {0, 0}, {200, 110}, 84, dp::Palette::Ink);
  text->SetBold(true);
  return text;
}

eng::Node* Build(eng::Node* parent) {
  auto& res = eng::Engine::Get().resources();
  eng::Node* root = eng::Node::Create(kGameName, parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);
  KangarooController* red = BuildSide(root, true);
  KangarooController* blue = BuildSide(root, false);
  // Each player reads its score on its right and the clock on its left, by the middle line.
  // Against the computer the one player reads both badges and one clock.
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  auto scores = dp::GameChrome::ScoreBadgesAt(root, {kTuning.scoreBadgeX, -kTuning.scoreBadgeY}, twoPlayers);
  eng::Text* redClock = Clock(root, "TimeBox", {-kTuning.scoreBadgeX, -kTuning.scoreBadgeY}, false);
  // Placed at red's clock position turned half a turn about the screen centre. It is null against
  // the computer, and the manager receives that null as timeTextAcross.
  eng::Text* blueClock =
      twoPlayers ? Clock(root, "TimeBoxAcross", {kTuning.scoreBadgeX, kTuning.scoreBadgeY}, true) : nullptr;

  auto* sound = root->AddComponent<GameSound>();
  sound->audioSource = root->AddComponent<eng::AudioSource>();
  // Clips are looked up by path while the race is built, so Sounds::Register has to run before
  // this.
  sound->jumpSound = res.LoadClip(Sounds::Jump);
  sound->downSound = res.LoadClip(Sounds::Down);
  sound->fallSound = res.LoadClip(Sounds::Fall);
  sound->tickSound = res.LoadClip(Sounds::Tick);

  auto* mg = root->AddComponent<KangarooBroGameMg>();
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  mg->redController = red;
  mg->notRedController = blue;
  mg->timeText = redClock;
  mg->timeTextAcross = blueClock;
  mg->MaxTime = kTuning.MaxTime;
  // Copies the opening course into the manager's own data, leaving the shared constant untouched.
  mg->goundData.standardMapData.assign(kTuning.standardMapData.begin(), kTuning.standardMapData.end());
  return root;
}
}  // namespace

// Pictures and clips go in along with the piece templates, so everything Build and GroundMgr ask
// for by path is registered before a race is made.
void RegisterTemplate(eng::Resources& r) {
  Pictures::Register(r);
  Sounds::Register(r);
  r.RegisterTemplate(kGroundRed, BuildGroundRed);
  r.RegisterTemplate(kGroundBlue, BuildGroundBlue);
  r.RegisterTemplate(kSpace, BuildSpace);
  r.RegisterTemplate(kTemplate, Build);
}

}  // namespace KanGarooGame
