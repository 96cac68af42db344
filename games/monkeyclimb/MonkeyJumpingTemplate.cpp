/*
 * Builds the game's node tree and wires its components together. Build makes the root, then one
 * column per side holding planks, banana and monkey, and last the game component, which gets
 * references to both monkeys, the score badges and the sounds. Both columns come from the same
 * code in their own coordinates, where the ground is at y 0 and up is positive; blue's is simply
 * turned round. Sizes, positions and speeds come from kTuning and are copied into the components
 * here.
 */
#include "games/monkeyclimb/MonkeyJumpingTemplate.h"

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
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/Text.h"
#include "games/monkeyclimb/BananaMg.h"
#include "games/monkeyclimb/MonkeyJumpingGameMg.h"
#include "games/monkeyclimb/MonkeyJumpingPictures.h"
#include "games/monkeyclimb/MonkeyJumpingSounds.h"
#include "games/monkeyclimb/MonkeyJumpingTuning.h"
#include "games/monkeyclimb/MonkeyMg.h"
#include "games/monkeyclimb/WoodMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace MonkeyJumping {
namespace {
using Pictures::Pose;
constexpr float kTau = 2 * eng::kPi;

// A trigger on a kinematic body: planks and monkeys meet by overlap, never by a push.
void AddTrigger(eng::Node* n, eng::Vec2 size) {
  n->AddComponent<eng::Rigidbody>(eng::BodyType::Kinematic);
  n->AddComponent<eng::BoxCollider>(size)->SetTrigger(true);
}

// One animation state: the pose's picture, and a sway, tilt or stretch by time into it.
eng::AnimState PoseState(EMonkeyAni ani, std::string picture, float duration, bool loop,
                         float (*tilt)(float), eng::Vec2 (*stretch)(float)) {
  // Tilt and stretch are plain function pointers, so only lambdas without captures can be passed.
  // The picture's key is moved into the state, which outlives this call. Each step sets picture,
  // rotation and scale together, so nothing of the previous state lingers.
  return {AniName(ani), duration, loop, [picture = std::move(picture), duration, tilt, stretch](eng::Node* n, float s) {
            // Progress as a fraction, 0 at the start and 1 at the full duration; a state without
            // duration counts as finished, which avoids dividing by zero.
            const float f = duration > 0 ? s / duration : 1;
            if (auto* img = n->GetComponent<eng::Image>()) img->SetPicture(picture);
            n->SetLocalRotation(tilt(f));
            n->SetLocalScale(stretch(f));
          }, {}};
}

// Both sides use the same state names, even those ending in _red; only the pictures differ. The
// looping states sway by a sine over one whole turn, so the end of a loop meets its start without
// a jump.
void AddPoses(eng::Animator* a, bool red) {
  auto still = [](float) { return 0.f; };
  auto whole = [](float) { return eng::Vec2{1, 1}; };
  a->AddState(PoseState(EMonkeyAni::monkey_animation_idle, Pictures::Monkey(Pose::Idle, red), 1.6f, true, still,
                        [](float f) { return eng::Vec2{1, 1 + 0.03f * std::sin(f * kTau)}; }));
  a->AddState(PoseState(EMonkeyAni::monkey_animation_jump_red, Pictures::Monkey(Pose::Jump, red), 0.4f, false, still,
                        [](float f) { return eng::Vec2{0.9f + 0.1f * f, 1.12f - 0.12f * f}; }));
  a->AddState(PoseState(EMonkeyAni::monkey_animation_whereabouts_red, Pictures::Monkey(Pose::Air, red), 0.2f, false,
                        still, whole));
  // Leans between 5 and 19 degrees (12 less or plus 7) and so never comes upright; the next state
  // is its mirror image, from -5 to -19.
  a->AddState(PoseState(EMonkeyAni::monkey_animation_balance01_red, Pictures::Monkey(Pose::Balance, red), 0.8f, true,
                        [](float f) { return 12 + 7 * std::sin(f * kTau); }, whole));
  a->AddState(PoseState(EMonkeyAni::monkey_animation_balance02_red, Pictures::Monkey(Pose::Balance, red), 0.8f, true,
                        [](float f) { return -12 - 7 * std::sin(f * kTau); }, whole));
  a->AddState(PoseState(EMonkeyAni::monkey_animation_fall_red, Pictures::Monkey(Pose::Fall, red), 0.3f, true,
                        [](float f) { return 9 * std::sin(f * kTau); }, whole));
}

std::vector<eng::Ref<WoodMg>> BuildPlanks(eng::Node* column, bool red) {
  std::vector<eng::Ref<WoodMg>> list;
  // Level 0 is the ground and the highest level is the fixed end plank, so sliding planks fill
  // what lies between: a levelCount of 6 gives sliding planks 1 to 4 and the end at 5. The start
  // tables are indexed from 0, hence level - 1, and need an entry for each sliding plank.
  const int top = kTuning.levelCount - 1;
  for (int level = 1; level < top; ++level) {
    eng::Node* n = eng::PictureNode("wood" + std::to_string(level), column, Pictures::Wood(red))
                       .Size(kTuning.woodSize).node();
    // With the pivot on the top edge, the node's y is the height of the surface to stand on,
    // whatever the plank's thickness.
    n->SetPivot({0.5f, 1});
    n->SetAnchoredPosition({kTuning.woodStartX[size_t(level - 1)], float(level * kTuning.paddingHeight)});
    AddTrigger(n, kTuning.woodColliderSize);
    auto* wood = n->AddComponent<WoodMg>();
    wood->woodRt = n;
    wood->woodIndex = level;
    wood->speed = kTuning.woodSpeed;
    wood->travel = kTuning.woodTravel;
    wood->startsLeft = kTuning.woodStartsLeft[size_t(level - 1)];
    list.push_back(wood);
  }
  // Has a trigger but no WoodMg, so it doesn't slide and isn't in the returned list.
  eng::Node* end = eng::PictureNode("woodEnd", column, Pictures::kWoodEnd).Size(kTuning.woodEndSize).node();
  end->SetPivot({0.5f, 1});
  end->SetAnchoredPosition({0, float(top * kTuning.paddingHeight)});
  AddTrigger(end, kTuning.woodEndColliderSize);
  return list;
}

BananaMg* BuildBanana(eng::Node* column) {
  eng::Node* n = eng::Node::Create("Banana", column);
  n->SetSize(kTuning.bananaSize);
  n->SetPivot({0.5f, 0});
  auto* group = n->AddComponent<eng::CanvasGroup>();
  eng::PictureNode("BananaImg", n, Pictures::kBanana).Size(kTuning.bananaSize);
  auto* banana = n->AddComponent<BananaMg>();
  banana->bananaRt = n;
  banana->canvasGroup = group;
  banana->homeY = kTuning.bananaY;
  banana->rise = kTuning.bananaRise;
  banana->riseTime = kTuning.bananaRiseTime;
  banana->flyTime = kTuning.bananaFlyTime;
  // Must come after the fields are set: Init places the node at homeY, which until then holds the
  // class default.
  banana->Init();
  return banana;
}

MonkeyMg* BuildMonkey(eng::Node* column, bool red) {
  eng::Node* n = eng::Node::Create(red ? "RedMonkey" : "BlueMonkey", column);
  n->SetSize(kTuning.monkeySize);
  n->SetPivot({0.5f, 0});
  n->SetAnchoredPosition({0, 0});
  AddTrigger(n, kTuning.feetColliderSize);
  // The art is a child of its own so that the poses tilt and stretch the picture and leave the
  // node with the feet trigger alone. Its pivot at the bottom makes it lean about the feet.
  eng::Node* art = eng::PictureNode("MonkeyArt", n, Pictures::Monkey(Pose::Idle, red)).Size(kTuning.monkeySize).node();
  art->SetPivot({0.5f, 0});
  // Half the height down from the parent's middle is the parent's bottom edge, where the monkey's
  // own pivot lies.
  art->SetAnchoredPosition({0, -kTuning.monkeySize.y * 0.5f});
  auto* animator = art->AddComponent<eng::Animator>();
  AddPoses(animator, red);
  auto* monkey = n->AddComponent<MonkeyMg>();
  monkey->monkeyRt = n;
  monkey->animator = animator;
  monkey->isRed = red;
  return monkey;
}

MonkeyMg* BuildColumn(eng::Node* box, bool red) {
  // A column has no rectangle of its own: its origin is the ground under the monkey's start.
  eng::Node* column = eng::Node::Create(red ? "RedColumn" : "BlueColumn", box);
  column->SetSize({0, 0});
  column->SetAnchoredPosition({0, red ? -kTuning.columnBaseY : kTuning.columnBaseY});
  column->SetLocalScale(kTuning.columnScale);
  // Half a turn makes blue's upward climb run down the screen from its base at the top, so the
  // movement code needs no case for the side.
  if (!red) column->SetLocalRotation(180);
  // Placed by their middles: the panel of vines starts 60 below the column's origin, and the
  // ground's top edge ends 20 above it.
  eng::PictureNode("Vines", column, Pictures::kVines).Size(kTuning.columnSize).At({0, kTuning.columnSize.y * 0.5f - 60});
  eng::PictureNode("Ground", column, Pictures::kGround).Size(kTuning.groundSize).At({0, -kTuning.groundSize.y * 0.5f + 20});
  std::vector<eng::Ref<WoodMg>> planks = BuildPlanks(column, red);
  BananaMg* banana = BuildBanana(column);
  MonkeyMg* monkey = BuildMonkey(column, red);
  monkey->mWoodMgList = std::move(planks);
  monkey->mBananaMg = banana;
  return monkey;
}

eng::Node* Build(eng::Node* parent) {
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  auto& res = eng::Engine::Get().resources();
  eng::Node* root = eng::Node::Create(kGameName, parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);
  eng::Node* box = eng::Node::Create("GameBox", root);
  box->Stretch();
  MonkeyMg* red = BuildColumn(box, true);
  MonkeyMg* blue = BuildColumn(box, false);
  auto scores = dp::GameChrome::ScoreBadgesAt(root, kTuning.scoreBadgeAt, twoPlayers);

  auto* mg = root->AddComponent<MonkeyJumpingGameMg>();
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  // Looked up by name, so these strings must match the nodes made by ScoreBadgesAt. OnGarde skips
  // the punch when a badge is null.
  mg->redBadge = root->Find("RedScore");
  mg->blueBadge = root->Find("BlueScore");
  mg->mMonkeyMgRed = red;
  mg->mMonkeyMgBlue = blue;
  // The link back can only be set now, as the columns are built before the game component exists.
  red->game = mg;
  blue->game = mg;
  mg->audioSource = root->AddComponent<eng::AudioSource>();
  mg->audioClipJump = res.LoadClip(Sounds::kJump);
  mg->audioClipDown = res.LoadClip(Sounds::kDown);
  mg->audioClipBanana = res.LoadClip(Sounds::kBanana);
  return root;
}

}  // namespace

// Hands over the builder itself, so PkType is read when Build runs, not at registration.
void RegisterTemplate(eng::Resources& r) { r.RegisterTemplate(kTemplate, Build); }

}  // namespace MonkeyJumping
