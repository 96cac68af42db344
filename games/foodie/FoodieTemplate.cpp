/*
 * Assembles the minigame's node tree and registers everything it needs by path. Registration
 * stores the pictures, the clips and two builder functions; when the main template is built, Build
 * creates the plate, the frogs, the food and the tip under one root and hands them to a single
 * FoodieGameMg there. The frogs receive just the path of the explosion template and create it when
 * first needed.
 */
#include "games/foodie/FoodieTemplate.h"

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/Text.h"
#include "games/foodie/BoomEffect.h"
#include "games/foodie/FoodieFoodMg.h"
#include "games/foodie/FoodieGameMg.h"
#include "games/foodie/FoodiePictures.h"
#include "games/foodie/FoodieSounds.h"
#include "games/foodie/FoodieTuning.h"
#include "games/foodie/FrogAnimations.h"
#include "games/foodie/FrogBoxMg.h"
#include "games/foodie/FrogView.h"
#include "util/GameChrome.h"

namespace FoodieGame {
namespace {
constexpr const char* kPrefab = "GamePrefabs/FoodieGame";
constexpr const char* kBoomPrefab = "Prefabs/FoodieGame/Boom";

eng::Node* BuildBoom(eng::Node* parent) {
  eng::Node* n = eng::Node::Create("Boom", parent);
  n->SetSize({600, 600});
  n->AddComponent<BoomEffect>()->duration = kTuning.BoomTime;
  return n;
}

// A frog sits with its mouth where a taken food lands; blue's is turned to face down.
void BuildFrog(eng::Node* root, bool red) {
  eng::Node* n = eng::Node::Create(red ? "RedFrog" : "BlueFrog", root);
  n->SetSize({560, 480});
  // Red sits 735 below the plate's centre and blue 735 above, the same distance a taken food
  // flies.
  n->SetAnchoredPosition({0, red ? -kTuning.foodMoveY : kTuning.foodMoveY});
  n->SetLocalScale(kTuning.FrogScale);
  if (!red) n->SetLocalRotation(180);
  auto* view = n->AddComponent<FrogView>();
  view->IsRed = red;
  // The view draws inside a scaled node, so the distance is divided by that scale: 735 / 1.12 =
  // 656.25 local units reach the plate's centre.
  view->reach = kTuning.foodMoveY / kTuning.FrogScale;
  // Belongs on the same node as the FrogView, because each animation state looks the view up on
  // the animator's node.
  auto* animator = n->AddComponent<eng::Animator>();
  AddFrogStates(*animator);
  auto* frog = n->AddComponent<FrogBoxMg>();
  frog->animator = animator;
  frog->BoomTemplate = kBoomPrefab;
  frog->IsRed = red;
}

eng::Node* Build(eng::Node* parent) {
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  auto& res = eng::Engine::Get().resources();
  eng::Node* root = eng::Node::Create("FoodieGame", parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);
  // The badges sit beside the tongues' path, each on its player's left.
  auto scores = dp::GameChrome::ScoreBadgesAt(root, {kTuning.ScoreBadgeX, -kTuning.ScoreBadgeY}, twoPlayers);

  auto* plateImg = eng::PictureNode("Plate", root, kPlatePicture).Size(2 * kTuning.PlateRadius).At({0, 0}).image();
  auto* plate = plateImg->node()->AddComponent<FoodieFoodMg>();
  BuildFrog(root, true);
  BuildFrog(root, false);
  auto* food = eng::PictureNode("Food", root, FoodPictures().front()).Size(kTuning.FoodSize).At({0, 0}).image();
  // Scale zero keeps the placeholder picture out of sight at the start.
  food->node()->SetLocalScale(0.f);
  plate->foodImg = food;
  plate->foodRt = food->node();
  plate->foodSprList = FoodPictures();
  plate->foodRefreshTime = kTuning.foodRefreshTimeStart;
  eng::Node* tips = eng::PictureNode("TipsNull", root, kTipsNullPicture)
      .Size(2 * kTuning.PlateRadius * 0.7f).At({0, 0}).image()->node();
  // Stays hidden until a shot at an empty plate calls OnAttackNull.
  tips->SetActive(false);

  auto* mg = root->AddComponent<FoodieGameMg>();
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  mg->audioSource = root->AddComponent<eng::AudioSource>();
  // A sound left out of this list would stay silent without an error, since PlaySound skips names
  // it can't find in the map.
  for (auto name : {EFoodieSoundName::foodie_sound_shoot, EFoodieSoundName::foodie_sound_fun,
                    EFoodieSoundName::foodie_sound_sad, EFoodieSoundName::foodie_sound_bomb})
    mg->audioClipsMap[name] = res.LoadClip(ClipPath(name));
  mg->mFoodieFoodMg = plate;
  mg->tipsNull = tips;
  return root;
}
}  // namespace

// Build loads its clips by path, so the clips have to be registered before the first minigame is
// built. Registering the templates last keeps that order.
void RegisterFoodieGame(eng::Resources& r) {
  RegisterPictures(r);
  RegisterClips(r);
  r.RegisterTemplate(kBoomPrefab, BuildBoom);
  r.RegisterTemplate(kPrefab, Build);
}

}  // namespace FoodieGame
