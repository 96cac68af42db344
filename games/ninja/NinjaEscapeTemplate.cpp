/*
 * Assembles the game's node tree and wires its components together when the host instantiates the
 * template. The root carries the game manager; below it the field holds the ground, the moving
 * course strip and the two ninjas. The manager and the scroller are created before the ninjas,
 * because BuildRole hands both to each of them. The components' Start() methods read the fields
 * set here, so the wiring has to be complete before they run.
 */
#include "games/ninja/NinjaEscapeTemplate.h"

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
#include "games/ninja/NinjaAnimations.h"
#include "games/ninja/NinjaEscapeGameMg.h"
#include "games/ninja/NinjaEscapePictures.h"
#include "games/ninja/NinjaEscapeSounds.h"
#include "games/ninja/NinjaEscapeTuning.h"
#include "games/ninja/NinjaRoleBoxMg.h"
#include "games/ninja/NinjaScnenMg.h"
#include "util/GameChrome.h"

namespace NinjaEscapeGame {
namespace {

eng::Node* Box(const char* name, eng::Node* parent, eng::Vec2 at = {}) {
  eng::Node* n = eng::Node::Create(name, parent);
  n->SetSize({0, 0});  // a bare origin: children are placed from its point
  n->SetLocalPosition(at);
  return n;
}

// roleRt (the position) > Mirror (blue's half is red's turned over) > AniBox (turned over on
// the middle line) > the body's sensor and its picture, standing on the origin.
NinjaRoleBoxMg* BuildRole(eng::Node* field, bool red, NinjaEscapeGameMg* game, NinjaScnenMg* scroller) {
  auto& res = eng::Engine::Get().resources();
  eng::Node* role = Box(red ? "RoleRed" : "RoleBlue", field, {kTuning.roleX, red ? -kTuning.floorY : kTuning.floorY});
  role->AddComponent<eng::Rigidbody>(eng::BodyType::Kinematic);
  eng::Node* mirror = Box("Mirror", role);
  // Blue hangs from its floor at +650 with its head towards the middle line. On the middle line
  // AniBox is turned over as well, and -1 * -1 = 1 stands blue upright on the beam, while red
  // hangs below it.
  if (!red) mirror->SetLocalScale({1, -1});
  eng::Node* ani = Box("AniBox", mirror);
  // NinjaObstacleThornMg looks for "RoleBox" in the name of whatever touches it, so renaming this
  // node would stop the traps from closing.
  eng::Node* body = Box("RoleBox", ani, {0, kTuning.roleSize.y / 2});
  body->AddComponent<eng::BoxCollider>(kTuning.roleBoxSize)->SetTrigger(true);
  eng::Image* picture = eng::PictureNode("Picture", ani, red ? Pictures::kNinjaRed[0] : Pictures::kNinjaBlue[0])
                            .Size(kTuning.roleSize)
                            .At({0, kTuning.roleSize.y / 2});
  auto* animator = picture->node()->AddComponent<eng::Animator>();
  // The states have to include the "run " and "Rotate " names that NinjaRoleBoxMg plays, each
  // followed by the side's name.
  AddNinjaStates(*animator, red);

  auto* mg = role->AddComponent<NinjaRoleBoxMg>();
  mg->isRed = red;
  mg->aniBoxRt = ani;
  mg->roleRt = role;
  mg->animator = animator;
  mg->picture = picture;
  mg->audioSource = role->AddComponent<eng::AudioSource>();
  // PlaySound() uses the ENinjaSound value as the index into this list, so the order matters.
  mg->audioClipsList = {res.LoadClip(Sounds::kDamage), res.LoadClip(Sounds::kJump), res.LoadClip(Sounds::kRedHeart),
                        res.LoadClip(Sounds::kRun)};
  mg->wdTime = kTuning.wdTime;
  mg->game = game;
  mg->scroller = scroller;
  return mg;
}

eng::Node* Build(eng::Node* parent) {
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  auto& res = eng::Engine::Get().resources();
  eng::Node* root = eng::Node::Create(kGameName, parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);
  auto* mg = root->AddComponent<NinjaEscapeGameMg>();

  eng::Node* field = Box("Field", root);
  eng::Node* ground = Box("GroundBox", field);
  // The scroller shifts the ground left by less than one segment. At nearly 1125 the right edge,
  // 1687.5 from the centre, is still about 562.5 away, which covers half of a view 1125 wide.
  eng::PictureNode("Ground", ground, Pictures::kGround).Size({3 * kTuning.sceneWidth, eng::Engine::CanvasSize().y});
  // The outer box holds the offset to the left, so the strip itself starts at x = 0 and its
  // distance from 0 is the distance travelled.
  eng::Node* strip = Box("SceneRt", Box("SceneBox", field, {-kTuning.sceneWidth / 2, 0}));

  auto* scroller = field->AddComponent<NinjaScnenMg>();
  scroller->moveSpeed = kTuning.moveSpeed;
  // The computer's flips divide by this speed, so it holds a usable value even before the
  // scroller's first update.
  scroller->cutMoveSpeed = kTuning.moveSpeed;
  scroller->speedChangeNum = kTuning.speedChangeNum;
  scroller->speedChangeGain = kTuning.speedChangeGain;
  scroller->sceneRt = strip;
  scroller->groundRt = ground;
  scroller->game = mg;
  auto* run = field->AddComponent<eng::AudioSource>();
  run->clip = res.LoadClip(Sounds::kRun);
  run->SetVolume(0.6f);
  scroller->audioSource = run;

  mg->redRole = BuildRole(field, true, mg, scroller);
  mg->blueRole = BuildRole(field, false, mg, scroller);
  mg->SceneMoveGo = strip;

  auto scores = dp::GameChrome::ScoreBadges(root, kTuning.scoreDistance, twoPlayers);
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  return root;
}

}  // namespace

void RegisterTemplate(eng::Resources& r) { r.RegisterTemplate(kTemplate, Build); }

}  // namespace NinjaEscapeGame
