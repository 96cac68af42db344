/*
 * Builds the node trees of the duel and registers them by path, so that the game can make fresh
 * copies by name. The main template holds the backdrop, field, scores, sticks and an empty box;
 * SnakeGameMg later fills that box with heads, and each head adds its own segments and effects.
 * The builders also wire the references that the components use at run time, which is why a new
 * reference field has to be filled here.
 */
#include "games/snake/SnakeTemplate.h"

#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/Text.h"
#include "games/snake/SnakeGameMg.h"
#include "games/snake/SnakeHeadMg.h"
#include "games/snake/SnakePictures.h"
#include "games/snake/SnakeSounds.h"
#include "games/snake/SnakeTuning.h"
#include "util/GameChrome.h"
#include "util/SideStick.h"
#include "util/TapRipple.h"

namespace SnakeGame {
namespace {
// The same constants serve for registering a template and for the prefab fields given to the
// components, so the two cannot drift apart.
constexpr const char* kHeadPrefab = "Prefabs/SnakeGame/SnakeHead";
constexpr const char* kBodyPrefab = "Prefabs/SnakeGame/SnakeBody";
constexpr const char* kSpawnPrefab = "Prefabs/SnakeGame/SpawnAni";
constexpr const char* kCrashPrefab = "Prefabs/SnakeGame/CrashAni";

// Every snake part is a kinematic trigger: parts never push one another, they only meet.
void MakePart(eng::Node* n, float radius) {
  n->AddComponent<eng::Rigidbody>(eng::BodyType::Kinematic);
  n->AddComponent<eng::CircleCollider>(radius)->SetTrigger(true);
}

eng::Node* BuildBody(eng::Node* parent) {
  // The node name matters: OnTriggerEnter looks for "Snake" in it, so renaming this node would let
  // heads pass through bodies unnoticed. The red picture is only a start, as InitBody sets the
  // side's own.
  eng::Image* img = eng::PictureNode("SnakeBody", parent, Pictures::BodyRed).Size(kTuning.bodySize);
  eng::Node* n = img->node();
  MakePart(n, kTuning.bodyRadius);
  auto* body = n->AddComponent<SnakeBodyMg>();
  body->bodyRt = n;
  body->bodyImg = img;
  body->imgSprRed = Pictures::BodyRed;
  body->imgSprBlue = Pictures::BodyBlue;
  return n;
}

eng::Node* BuildHead(eng::Node* parent) {
  auto& res = eng::Engine::Get().resources();
  // The name has to contain "SnakeHead", or a meeting of two heads would be scored like a hit on a
  // body.
  eng::Image* img = eng::PictureNode("SnakeHead", parent, Pictures::HeadRed).Size(kTuning.headSize);
  eng::Node* n = img->node();
  MakePart(n, kTuning.headRadius);
  auto* head = n->AddComponent<SnakeHeadMg>();
  head->bodyRt = n;
  head->bodyImg = img;
  head->imgSprRed = Pictures::HeadRed;
  head->imgSprBlue = Pictures::HeadBlue;
  head->bodyPrefab = kBodyPrefab;
  head->spawnEffectPrefab = kSpawnPrefab;
  head->crashEffectPrefab = kCrashPrefab;
  // A child of the head, so the ray's start turns with it and stays rayAhead in front.
  eng::Node* ray = eng::Node::Create("RayGo", n);
  ray->SetLocalPosition({0, kTuning.rayAhead});
  head->rayGo = ray;
  head->audioSource = n->AddComponent<eng::AudioSource>();
  // PlaySound searches only this list, so a new sound has to be added here as well as registered.
  for (ESnakeSoundName s : {ESnakeSoundName::trigger, ESnakeSoundName::add})
    head->audioClipList.push_back(res.LoadClip(ClipPath(s)));
  return n;
}

eng::Node* BuildEffect(eng::Node* parent, const char* name, const char* picture, float size) {
  eng::Image* img = eng::PictureNode(name, parent, picture).Size(size);
  // InitHead and OnFail look up this TapRipple to play the effect; without it the picture would
  // simply stand still.
  img->node()->AddComponent<dp::TapRipple>()->image = img;
  return img->node();
}

// A side's stick floats over its whole half; the hint in the corner shows where a thumb
// rests best.
eng::Joystick* BuildStick(eng::Node* root, bool red, bool facesAcross) {
  return dp::SideStick(root, red, facesAcross,
                       {Pictures::StickHint, kTuning.padAt, kTuning.padSize, kTuning.stickRadius,
                        kTuning.stickKnobRadius});
}

eng::Node* Build(eng::Node* parent) {
  // Decides three things below: how the score badges are laid out, whether blue's stick faces a
  // player across the screen, and whether that stick is active at all.
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  eng::Node* root = eng::Node::Create("SnakeGame", parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);
  eng::Node* field = eng::Node::Create("Field", root);
  field->Stretch();
  auto* grass = field->AddComponent<eng::Image>();
  grass->SetPicture(Pictures::Field);
  // The field is only a picture, so it must not catch the touches meant for the sticks.
  grass->SetRaycastTarget(false);
  // The snakes crawl over the badges and the hints, never under them.
  auto scores = dp::GameChrome::ScoreBadgesAt(root, kTuning.scoreAt, twoPlayers);
  eng::Joystick* redStick = BuildStick(root, true, false);
  eng::Joystick* blueStick = BuildStick(root, false, twoPlayers);
  // Made after the badges and sticks, since sibling order is what puts the snakes on top. Every
  // bout starts by destroying this box's children, so nothing lasting belongs inside it.
  eng::Node* box = eng::Node::Create("GameBox", root);
  box->Stretch();

  auto* mg = root->AddComponent<SnakeGameMg>();
  mg->BaseRt = box;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  mg->gameBoxRt = box;
  mg->headPrefab = kHeadPrefab;
  // The manager passes these on to each new head, so the sticks outlive the snakes and serve every
  // bout.
  mg->joystickRed = redStick;
  mg->joystickBlue = blueStick;
  // Against the computer blue's half takes no finger.
  if (!twoPlayers) mg->joystickBlue->node()->parent()->SetActive(false);
  return root;
}
}  // namespace

// Pictures and clips are registered along with the templates because the builders refer to them by
// path: BuildHead loads its clips each time a head is made.
void RegisterTemplate(eng::Resources& r) {
  Pictures::Register(r);
  RegisterClips(r);
  r.RegisterTemplate(kHeadPrefab, BuildHead);
  r.RegisterTemplate(kBodyPrefab, BuildBody);
  // A template builder takes only the parent, so the lambda supplies the name, picture and size
  // that BuildEffect also needs.
  r.RegisterTemplate(kSpawnPrefab, [](eng::Node* p) { return BuildEffect(p, "SpawnAni", Pictures::SpawnRing, kTuning.spawnEffectSize); });
  r.RegisterTemplate(kCrashPrefab, [](eng::Node* p) { return BuildEffect(p, "CrashAni", Pictures::Crash, kTuning.crashEffectSize); });
  r.RegisterTemplate("GamePrefabs/SnakeGame", Build);
}

}  // namespace SnakeGame
