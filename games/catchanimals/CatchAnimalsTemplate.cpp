/*
 * Builds the game's node trees in code and registers the builders under prefab paths, so that they
 * can be instantiated by name. Build makes the whole screen: the field with its walls and pens, a
 * box for what moves on it, the two shepherds, the sticks and the scores. It ends by handing those
 * nodes to CatchAnimalsGameMg, which later instantiates animals, explosions and footprints from
 * the paths it is given. An animal's or shepherd's solid collider sits on the root and its art on
 * child nodes, so an animation can move the art without moving the body.
 */
#include "games/catchanimals/CatchAnimalsTemplate.h"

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
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/UiBuild.h"
#include "games/catchanimals/AnimalBaseMg.h"
#include "games/catchanimals/CatchAnimalsGameMg.h"
#include "games/catchanimals/CatchAnimalsPictures.h"
#include "games/catchanimals/CatchAnimalsSounds.h"
#include "games/catchanimals/CatchAnimalsTuning.h"
#include "games/catchanimals/RoleMg.h"
#include "games/catchanimals/SheepRotationTrigger.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/Sides.h"
#include "util/TapRipple.h"
#include "util/Trail.h"

namespace CatchAnimalsGame {
namespace {
constexpr const char* kAnimalPrefab = "Prefabs/CatchAnimalsGame/Animal";
constexpr const char* kBoomPrefab = "Prefabs/CatchAnimalsGame/Boom";
// Must stay the bomb's path plus "Ani", because Explode puts it together that way.
constexpr const char* kBoomAniPrefab = "Prefabs/CatchAnimalsGame/BoomAni";
constexpr const char* kFootPrintPrefab = "Prefabs/CatchAnimalsGame/FootPrint";

eng::Rigidbody* TopDownBody(eng::Node* n) {
  auto* body = n->AddComponent<eng::Rigidbody>(eng::BodyType::Dynamic);
  // Seen from above there is no down to fall to, and a collision must not change which way the
  // body faces.
  body->SetGravityScale(0);
  body->SetFixedRotation(true);
  return body;
}

// A sheep or a bomb: the body, both pictures, the look-ahead sensor, the bleats, the trail.
eng::Node* BuildAnimal(eng::Node* parent) {
  eng::Node* n = eng::Node::Create("smallSheep", parent);
  n->SetSize({90, 90});
  auto* animal = n->AddComponent<AnimalBaseMg>();
  // The root itself turns, so the sensor placed ahead of it swings round with the heading.
  animal->AnimalBoxRt = n;
  animal->Rd2 = TopDownBody(n);
  animal->_collider2D = n->AddComponent<eng::CircleCollider>(kTuning.smallRadius);
  eng::Node* sheep = eng::PictureNode("SheepArt", n, Pictures::kSheep).Size(kTuning.smallRadius * kTuning.sheepArtScale).node();
  animal->SheepGo = sheep;
  auto* ani = sheep->AddComponent<eng::Animator>();
  for (const char* name : {"sheep big", "sheep1 Small"}) {
    const float period = std::string(name) == "sheep big" ? 0.6f : 0.45f;
    // Sways the art by up to 6 degrees: with a period of 0.6 the first peak comes at 0.15, a
    // quarter of the way. Only the picture rocks, so heading and collider stay put.
    ani->AddState({name, period, true, [period](eng::Node* art, float s) {
                     art->SetLocalRotation(6 * std::sin(2 * eng::kPi * s / period));
                   },
                   {}});
  }
  animal->SheepAni = ani;
  animal->BoomGo = eng::PictureNode("BoomArt", n, Pictures::kBoom).Size(kTuning.smallRadius * 2.6f).node();
  eng::Node* look = eng::Node::Create("look", n);
  // The picture faces up, so plus y is ahead of the animal.
  look->SetLocalPosition({0, kTuning.lookAhead});
  // A trigger reports what it meets without pushing against it.
  look->AddComponent<eng::CircleCollider>(kTuning.lookRadius)->SetTrigger(true);
  look->AddComponent<SheepRotationTrigger>()->animal = animal;
  animal->audioSource = n->AddComponent<eng::AudioSource>();
  auto& res = eng::Engine::Get().resources();
  for (const char* clip : Sounds::kBleats) animal->audioCLipList.push_back(res.LoadClip(clip));
  eng::Node* trail = eng::Node::Create("Trail", n);
  auto* streak = trail->AddComponent<dp::Trail>();
  streak->target = n;
  streak->seconds = 0.35f;
  // Off at first; the streak shows only once something switches it on.
  streak->emitting = false;
  streak->bands = {dp::Trail::Band::Fading(60, 8, dp::Palette::Gold.WithAlpha(0.8f))};
  // First child, so that the streak draws beneath the sheep and the bomb.
  trail->SetAsFirstSibling();
  animal->trailRd = streak;
  return n;
}

eng::Node* BuildBoomAni(eng::Node* parent) {
  eng::Image* img = eng::PictureNode("BoomAni", parent, Pictures::kBoomAni).Size(kTuning.explosionSize);
  // Explode looks for the ripple and the sound on the returned node, so both go on the picture's
  // own node.
  img->node()->AddComponent<dp::TapRipple>()->image = img;
  auto* sound = img->node()->AddComponent<eng::AudioSource>();
  sound->clip = eng::Engine::Get().resources().LoadClip(Sounds::kBoom);
  return img->node();
}

eng::Node* BuildFootPrint(eng::Node* parent) {
  eng::Image* img = eng::PictureNode("FootPrint", parent, Pictures::kFootPrint).Size(kTuning.footPrintSize);
  // The footprint pool takes the ripple from the returned node, and AddFootPrint colours the print
  // through its image.
  img->node()->AddComponent<dp::TapRipple>()->image = img;
  return img->node();
}

// A solid piece of the field: the outer walls are "floor", the pens' fences "house".
eng::Node* Wall(eng::Node* field, const std::string& name, eng::Vec2 centre, eng::Vec2 size, bool drawn) {
  eng::Node* n = drawn ? eng::PictureNode(name, field, Pictures::kFence).Size(size).node() : eng::Node::Create(name, field);
  if (!drawn) n->SetSize(size);
  n->SetLocalPosition(centre);
  n->AddComponent<eng::BoxCollider>(size);
  return n;
}

// Size of the rectangle between two opposite corners, given in either order: {-300, -500} and
// {-100, -200} make {200, 300}, and Mid gives the centre, {-200, -350}.
eng::Vec2 Box(eng::Vec2 a, eng::Vec2 b) { return {std::fabs(b.x - a.x), std::fabs(b.y - a.y)}; }
eng::Vec2 Mid(eng::Vec2 a, eng::Vec2 b) { return (a + b) * 0.5f; }

// A pen in one corner: straw, two fences that leave an opening at the inner corner, and the
// drop zone over it and a little past the fences. Blue's pen is red's turned through the centre.
void BuildPen(eng::Node* field, bool red) {
  // The sign mirrors everything below: -1 puts red's pen at the bottom left, 1 puts blue's at the
  // top right.
  const float s = red ? -1.f : 1.f;
  const eng::Vec2 half = kTuning.fieldSize * 0.5f;
  const eng::Vec2 corner = kTuning.penCorner * s, outer = half * s;
  eng::Node* floor = eng::PictureNode(red ? "PenRed" : "PenBlue", field, Pictures::kPenFloor).Size(Box(corner, outer)).node();
  floor->SetLocalPosition(Mid(corner, outer));
  const float t = kTuning.fenceThickness, gap = kTuning.penGap;
  // Each fence starts at the field's edge and stops a gap short of the inner corner. For example,
  // with a half size of {400, 600}, red's corner at {-150, -300} and a gap of 80, fence A runs
  // from x -400 to -230 at y -300, and fence B from y -600 to -380 at x -150.
  const eng::Vec2 fenceA0{outer.x, corner.y}, fenceA1{corner.x + s * gap, corner.y};  // along the pen's inner side
  const eng::Vec2 fenceB0{corner.x, outer.y}, fenceB1{corner.x, corner.y + s * gap};
  // Both ends share one y, so Box gives a height of 0 and the thickness is added on that axis;
  // fence B does the same for x.
  Wall(field, "houseFenceA", Mid(fenceA0, fenceA1), Box(fenceA0, fenceA1) + eng::Vec2{0, t}, true);
  Wall(field, "houseFenceB", Mid(fenceB0, fenceB1), Box(fenceB0, fenceB1) + eng::Vec2{t, 0}, true);
  // Subtracting the sign moves the edge towards the field's centre: red's -150 with a margin of 20
  // becomes -130.
  const eng::Vec2 reach = corner - eng::Vec2{s, s} * kTuning.dropMargin;
  // Apart from its place, only the name tells one pen's zone from the other's.
  eng::Node* drop = eng::Node::Create(red ? "houseTrigger" : "houseTriggerEnemy", field);
  drop->SetLocalPosition(Mid(reach, outer));
  drop->AddComponent<eng::BoxCollider>(Box(reach, outer))->SetTrigger(true);
}

eng::Node* BuildField(eng::Node* root) {
  eng::Node* field = eng::PictureNode("Field", root, Pictures::kField).Size(kTuning.fieldSize).node();
  const eng::Vec2 half = kTuning.fieldSize * 0.5f;
  const float w = kTuning.wallThickness;
  // Each wall's centre lies half a thickness outside, so its inner face is on the field's edge: a
  // half height of 600 and a thickness of 40 give -620. Top and bottom are longer by two
  // thicknesses to close the corners.
  Wall(field, "floorBottom", {0, -half.y - w / 2}, {kTuning.fieldSize.x + 2 * w, w}, false);
  Wall(field, "floorTop", {0, half.y + w / 2}, {kTuning.fieldSize.x + 2 * w, w}, false);
  Wall(field, "floorLeft", {-half.x - w / 2, 0}, {w, kTuning.fieldSize.y}, false);
  Wall(field, "floorRight", {half.x + w / 2, 0}, {w, kTuning.fieldSize.y}, false);
  BuildPen(field, true);
  BuildPen(field, false);
  return field;
}

// Each animation state is a pose of the picture: walking bobs, carrying bobs slower.
void AddRoleStates(eng::Animator* ani, bool red) {
  const std::string side = dp::Sides::Name(red);
  struct Pose {
    const char* name;
    float period, squash;
  };
  // A squash of 0 holds the picture still, as in both idle poses.
  for (const Pose& p : {Pose{"Idle", 1, 0}, Pose{"Run", 0.36f, 0.07f}, Pose{"Catch", 0.5f, 0.05f}, Pose{"Catch_Idle", 1, 0}}) {
    // Copied, since the state's function is still called after this loop has ended.
    const float period = p.period, squash = p.squash;
    ani->AddState({side + "_" + p.name, period, true, [period, squash](eng::Node* art, float s) {
                     // Width and height change in opposite ways: a quarter through Run, at 0.09,
                     // the scale is 1.07 by 0.93.
                     const float k = std::sin(2 * eng::kPi * s / period);
                     art->SetLocalScale({1 + squash * k, 1 - squash * k});
                   },
                   {}});
  }
}

eng::Node* BuildRole(eng::Node* field, bool red) {
  eng::Node* n = eng::Node::Create(red ? "RoleBoxRed" : "RoleBoxBlue", field);
  n->SetSize({kTuning.roleArt, kTuning.roleArt});
  auto* role = n->AddComponent<RoleMg>();
  role->RoleRt = n;
  role->Rd2 = TopDownBody(n);
  // This solid circle bumps into things, while the trigger on the child node just reports contact.
  n->AddComponent<eng::CircleCollider>(kTuning.roleRadius);
  eng::Node* touch = eng::Node::Create("RoleTouch", n);
  touch->AddComponent<eng::CircleCollider>(kTuning.touchRadius)->SetTrigger(true);
  eng::Node* art = eng::PictureNode("Art", n, red ? Pictures::kRoleRed : Pictures::kRoleBlue).Size(kTuning.roleArt).node();
  role->roleAni = art->AddComponent<eng::Animator>();
  AddRoleStates(role->roleAni.get(), red);
  // The three carried pictures share this spot ahead of the shepherd. Big and small sheep differ
  // only in size: 115 and 90 for a carryArt of 100.
  const eng::Vec2 over{0, kTuning.roleArt * 0.42f};
  role->BigSheepGo = eng::PictureNode("BigSheepGo", n, Pictures::kSheep).Size(kTuning.carryArt * 1.15f).At(over).node();
  role->SmallSheepGo = eng::PictureNode("SmallSheepGo", n, Pictures::kSheep).Size(kTuning.carryArt * 0.9f).At(over).node();
  role->BoomGo = eng::PictureNode("BoomGo", n, Pictures::kBoom).Size(kTuning.carryArt * 0.8f).At(over).node();
  role->TipsIco = eng::PictureNode("TipsIco", n, Pictures::kTips).Size(70).At({kTuning.roleArt * 0.45f, 0}).node();
  role->audioSource = n->AddComponent<eng::AudioSource>();
  return n;
}

eng::Joystick* Stick(eng::Node* root, bool red) {
  // Blue's stick takes red's place mirrored through the centre.
  const eng::Vec2 at = red ? kTuning.redStickAt : kTuning.redStickAt * -1.f;
  eng::Joystick* stick = eng::UiBuild::MakeJoystick(red ? "fixedJoystick1" : "fixedJoystick2", root, at, kTuning.stickZone);
  stick->SetRadius(kTuning.stickRadius);
  stick->SetKnobRadius(kTuning.stickKnobRadius);
  stick->SetColors(dp::Sides::Deep(red).WithAlpha(0.45f), dp::Sides::Light(red).WithAlpha(0.95f));
  return stick;
}

eng::Node* Build(eng::Node* parent) {
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  eng::Node* root = eng::Node::Create(kGameName, parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);
  eng::Node* field = BuildField(root);
  // Has the field's centre and size, so a place on the field is also a local position in the box.
  // It is made after the pens, so animals and shepherds draw over them.
  eng::Node* box = eng::Node::Create("GameBox", field);
  box->SetSize(kTuning.fieldSize);
  eng::Node* red = BuildRole(box, true);
  eng::Node* blue = BuildRole(box, false);
  eng::Joystick* redStick = Stick(root, true);
  eng::Joystick* blueStick = Stick(root, false);
  // Hidden, not left out: InitView still hands this stick to blue.
  if (!twoPlayers) blueStick->node()->SetActive(false);
  auto scores = dp::GameChrome::ScoreBadgesAt(root, kTuning.redScoreAt, twoPlayers);

  auto* mg = root->AddComponent<CatchAnimalsGameMg>();
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  mg->GameBox = box;
  // Red must come first, because Role finds a shepherd by its position in this list.
  mg->RoleList = {red, blue};
  mg->fixedJoystick1 = redStick;
  mg->fixedJoystick2 = blueStick;
  mg->AnimalsPrefab = kAnimalPrefab;
  mg->BoomPrefab = kBoomPrefab;
  mg->FootPrintPrefab = kFootPrintPrefab;
  mg->audioSource = root->AddComponent<eng::AudioSource>();
  return root;
}

}  // namespace

void RegisterTemplate(eng::Resources& r) {
  r.RegisterTemplate(kAnimalPrefab, BuildAnimal);
  // Sheep and bombs share one builder, which makes both pictures; the type reaches the animal
  // later, when SpawnAnimals calls Init.
  r.RegisterTemplate(kBoomPrefab, BuildAnimal);
  r.RegisterTemplate(kBoomAniPrefab, BuildBoomAni);
  r.RegisterTemplate(kFootPrintPrefab, BuildFootPrint);
  r.RegisterTemplate(kTemplate, Build);
}

}  // namespace CatchAnimalsGame
