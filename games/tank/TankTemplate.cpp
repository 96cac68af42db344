/*
 * Builds the tank duel's node tree by code and registers it as a template, along with the shell,
 * track mark and hit-pop. RegisterTemplate only hands over the build functions; Build then makes
 * the arena with its walls, stones and two tanks, adds badges and sticks outside the part that
 * shakes, and last gives the finished nodes to TankGameMg. Sizes come from kTuning, which the
 * pictures also read, so the drawn walls and turrets agree with the nodes built here.
 */
#include "games/tank/TankTemplate.h"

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
#include "engine/ui/PictureNode.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "games/tank/FootPrintMg.h"
#include "games/tank/TankAnimations.h"
#include "games/tank/TankBulletMg.h"
#include "games/tank/TankGameMg.h"
#include "games/tank/TankMg.h"
#include "games/tank/TankPictures.h"
#include "games/tank/TankSounds.h"
#include "games/tank/TankTuning.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/TapRipple.h"

namespace TankGame {
namespace {
// Each key is used twice: to register the build function and, through the game's prefab fields, to
// name the object wanted. Both must be the same string.
constexpr const char* kBulletPrefab = "Prefabs/TankGame/bullet";
constexpr const char* kFootPrintPrefab = "Prefabs/TankGame/FootPrint";
constexpr const char* kTriggerAniPrefab = "Prefabs/TankGame/TriggerAni";

eng::Node* Layer(const char* name, eng::Node* parent) {
  eng::Node* n = eng::Node::Create(name, parent);
  n->Stretch();
  return n;
}

// The arena is closed by four walls; every obstacle's name holds "Stone", which is what
// stops a shell.
void BuildStones(eng::Node* arena) {
  // Walls lie inside the arena, pushed in by half their thickness: with a height of 1000 and t of
  // 40 the bottom wall is centred at -480 and spans -500 to -460. They carry no image, as the
  // floor picture shows them.
  const eng::Vec2 half = kTuning.arenaSize * 0.5f;
  const float t = kTuning.wallThickness;
  struct Wall {
    const char* name;
    eng::Vec2 at, size;
  };
  const Wall walls[] = {{"StoneWallBottom", {0, -half.y + t / 2}, {kTuning.arenaSize.x, t}},
                        {"StoneWallTop", {0, half.y - t / 2}, {kTuning.arenaSize.x, t}},
                        {"StoneWallLeft", {-half.x + t / 2, 0}, {t, kTuning.arenaSize.y}},
                        {"StoneWallRight", {half.x - t / 2, 0}, {t, kTuning.arenaSize.y}}};
  for (const Wall& w : walls) {
    eng::Node* n = eng::Node::Create(w.name, arena);
    n->SetSize(w.size);
    n->SetLocalPosition(w.at);
    n->AddComponent<eng::BoxCollider>(w.size);
  }
  int index = 0;
  for (const StoneSpot& s : kTuning.stones) {
    // The round flag picks picture and collider together; a round stone's radius is half its
    // width, so its size should be square.
    const char* picture = s.round ? Pictures::Boulder : Pictures::Slab;
    eng::Image* img =
        eng::PictureNode("Stone_" + std::to_string(index++), arena, picture).Size(s.size).AtLocal(s.at).image();
    if (s.round) img->node()->AddComponent<eng::CircleCollider>(s.size.x / 2);
    else img->node()->AddComponent<eng::BoxCollider>(s.size);
  }
}

TankMg* BuildTank(eng::Node* arena, bool red) {
  eng::Node* n = eng::Node::Create(red ? "RedTankBox" : "BlueTankBox", arena);
  n->SetSize(kTuning.tankSize);
  n->SetLocalPosition(red ? kTuning.redStart : kTuning.blueStart);
  n->SetLocalRotation(red ? 0 : 180);
  auto* body = n->AddComponent<eng::Rigidbody>(eng::BodyType::Dynamic);
  // The arena is seen from above, so nothing may pull the tank down the screen; without angular
  // drag the spin set by Drive is not slowed.
  body->SetGravityScale(0);
  body->SetAngularDrag(0);
  n->AddComponent<eng::BoxCollider>(kTuning.tankColliderSize);

  auto* tank = n->AddComponent<TankMg>();
  tank->isRed = red;
  tank->tankBoxRt = n;
  tank->tankRb2d = body;
  tank->audioSource = n->AddComponent<eng::AudioSource>();
  tank->shadowRt = eng::PictureNode("Shadow", n, Pictures::TankShadow)
      .Size(kTuning.tankColliderSize).image()->node();
  eng::Node* hull = eng::PictureNode("Hull", n, red ? Pictures::HullRed : Pictures::HullBlue)
      .Size(kTuning.tankSize).image()->node();
  // The animator sits on the picture's node, not on the one the body moves. The state added here
  // is the one OnHurt plays by name.
  tank->hullAnimator = hull->AddComponent<eng::Animator>();
  tank->hullAnimator->AddState(HitState(red));

  eng::Node* barrel = eng::Node::Create("Barrel", n);
  // The pivot at the bottom middle makes the barrel turn about the turret centre, and puts the
  // muzzle, its child, at the full barrel length upwards.
  barrel->SetPivot({0.5f, 0});
  barrel->SetSize(kTuning.barrelSize);
  barrel->SetLocalPosition({0, kTuning.barrelPivotY});
  auto* barrelImg = barrel->AddComponent<eng::Image>();
  barrelImg->SetPicture(red ? Pictures::BarrelRed : Pictures::BarrelBlue);
  barrelImg->SetRaycastTarget(false);
  eng::Node* muzzle = eng::Node::Create("BulletPoint", barrel);
  muzzle->SetSize({10, 10});
  muzzle->SetLocalPosition({0, kTuning.barrelSize.y});
  eng::Node* flash = eng::PictureNode("MuzzleFlash", muzzle, Pictures::Pop)
      .Size({kTuning.muzzleFlashSize, kTuning.muzzleFlashSize}).AtLocal({0, 8}).image()->node();
  // Hidden at scale 0 until the fire state plays.
  flash->SetLocalScale(0);
  tank->flashAnimator = flash->AddComponent<eng::Animator>();
  tank->flashAnimator->AddState(FireState());
  tank->barrelBoxRt = barrel;
  tank->bulletPointRt = muzzle;
  return tank;
}

eng::Joystick* Stick(eng::Node* group, const char* name, const char* plate, eng::Vec2 at, bool red, bool facesAcross) {
  eng::Image* img = eng::UiBuild::MakeImage(std::string(name) + "Plate", group, at,
                                            {kTuning.stickPlateSize, kTuning.stickPlateSize},
                                            red ? dp::Palette::Red : dp::Palette::Blue);
  img->SetPicture(plate);
  img->SetRaycastTarget(false);
  // Only the plate's picture is turned for a player across the device; the joystick itself is not
  // rotated.
  if (facesAcross) img->node()->SetLocalRotation(180);
  eng::Joystick* stick = eng::UiBuild::MakeJoystick(name, group, at, kTuning.stickZone);
  stick->SetRadius(kTuning.stickRadius);
  stick->SetKnobRadius(kTuning.stickKnobRadius);
  stick->SetColors((red ? dp::Palette::RedDeep : dp::Palette::BlueDeep).WithAlpha(0.35f),
                   (red ? dp::Palette::RedLight : dp::Palette::BlueLight).WithAlpha(0.95f));
  return stick;
}

// Each side's sticks sit on its own edge of the screen: drive under the left hand, barrel
// under the right. Blue's mirror red's through the centre, as blue sits across the device.
void BuildSticks(eng::Node* root, TankMg* tank, bool red, bool facesAcross) {
  eng::Node* group = Layer(red ? "RedSticks" : "BlueSticks", root);
  // Changing the sign of both coordinates mirrors through the centre: a red stick at (-300, -700)
  // gives a blue one at (300, 700).
  const float flip = red ? 1.f : -1.f;
  tank->fixedJointMove = Stick(group, "fixedJointMove", Pictures::MovePlate, kTuning.moveStickAt * flip, red, facesAcross);
  tank->fixedJointPath = Stick(group, "fixedJointPath", Pictures::PathPlate, kTuning.pathStickAt * flip, red, facesAcross);
}

eng::Node* BuildBullet(eng::Node* parent) {
  eng::Node* n = eng::Node::Create("bullet", parent);
  n->SetSize(kTuning.bulletSize);
  auto* body = n->AddComponent<eng::Rigidbody>(eng::BodyType::Kinematic);
  // As a trigger on a kinematic body the shell reports what it touches without pushing it.
  n->AddComponent<eng::CircleCollider>(kTuning.bulletRadius)->SetTrigger(true);
  auto* shell = n->AddComponent<TankBulletMg>();
  shell->body = body;
  shell->bulletRt = n;
  shell->sprRed = Pictures::ShellRed;
  shell->sprBlue = Pictures::ShellBlue;
  shell->shadowRt = eng::PictureNode("Shadow", n, Pictures::ShellShadow)
      .Size(kTuning.bulletSize).image()->node();
  shell->bulletImg = eng::PictureNode("Image", n, Pictures::ShellRed).Size(kTuning.bulletSize).image();
  return n;
}

eng::Node* BuildFootPrint(eng::Node* parent) {
  eng::Image* img = eng::PictureNode("FootPrint", parent, Pictures::FootPrint)
      .Size(kTuning.footPrintSize).image();
  img->node()->AddComponent<FootPrintMg>()->image = img;
  return img->node();
}

eng::Node* BuildTriggerAni(eng::Node* parent) {
  eng::Image* img = eng::PictureNode("TriggerAni", parent, Pictures::Pop)
      .Size({kTuning.triggerAniSize, kTuning.triggerAniSize}).image();
  // The hit-pop runs on the tap ripple's component, shown with the Pop picture.
  img->node()->AddComponent<dp::TapRipple>()->image = img;
  return img->node();
}

eng::Node* Build(eng::Node* parent) {
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  auto& res = eng::Engine::Get().resources();
  eng::Node* root = eng::Node::Create("TankGame", parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);

  // The frame and the arena hang on this box, so they shake together, while the badges and sticks
  // on the root keep still.
  eng::Node* shake = eng::Node::Create("ShakeBox", root);
  shake->SetSize(kTuning.arenaSize);
  auto* frame = shake->AddComponent<eng::Image>();
  frame->SetRoundRect(10);
  frame->SetColor(dp::Palette::Night);
  frame->SetShadow({0, -14}, 30, dp::Palette::Shadow);
  frame->SetRaycastTarget(false);
  eng::Node* arena = Layer("GameBox", shake);
  auto* floor = Layer("Floor", arena)->AddComponent<eng::Image>();
  floor->SetPicture(Pictures::Floor);
  floor->SetRaycastTarget(false);
  // Made before the stones and tanks, so marks lie under them; shells and effects come after and
  // lie on top.
  eng::Node* prints = Layer("Prints", arena);
  BuildStones(arena);
  TankMg* red = BuildTank(arena, true);
  TankMg* blue = BuildTank(arena, false);
  eng::Node* bullets = Layer("Bullets", arena);
  eng::Node* effects = Layer("Effects", arena);

  auto scores = dp::GameChrome::ScoreBadges(root, kTuning.scoreDistance, twoPlayers);
  BuildSticks(root, red, true, false);
  // Blue's sticks are built also against the computer; TankMg::Start hides them then.
  BuildSticks(root, blue, false, twoPlayers);

  // The manager comes last, since its node fields point at things built above.
  auto* mg = root->AddComponent<TankGameMg>();
  mg->BaseRt = arena;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  mg->gameBoxRt = arena;
  mg->shakeBoxRt = shake;
  mg->tankRedRt = red->node();
  mg->printLayer = prints;
  mg->bulletLayer = bullets;
  mg->effectLayer = effects;
  mg->bulletPrefab = kBulletPrefab;
  mg->footPrintPrefab = kFootPrintPrefab;
  mg->triggerAniPrefab = kTriggerAniPrefab;
  // The clips must be registered by now; LoadClip looks them up by the same path RegisterClips
  // used.
  for (ETankSound s : {ETankSound::trigger, ETankSound::move, ETankSound::shoot})
    mg->audioClipList.push_back(res.LoadClip(ClipPath(s)));
  return root;
}
}  // namespace

// The build functions run later, when a template is made, so the pictures and clips registered
// here are ready for them.
void RegisterTemplate(eng::Resources& r) {
  Pictures::Register(r);
  RegisterClips(r);
  r.RegisterTemplate(kBulletPrefab, BuildBullet);
  r.RegisterTemplate(kFootPrintPrefab, BuildFootPrint);
  r.RegisterTemplate(kTriggerAniPrefab, BuildTriggerAni);
  r.RegisterTemplate("GamePrefabs/TankGame", Build);
}

}  // namespace TankGame
