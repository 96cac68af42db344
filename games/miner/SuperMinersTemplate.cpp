/*
 * Assembles the node trees of the duel in code and registers them as templates: one per treasure
 * kind and one for the whole game. Build makes the mine, the empty field, the walls and two
 * miners, then the score badges, and finally adds the SuperMinersGameMg that is given references
 * to them. Each miner is a frame holding a rope, the claw hanging on that rope, the art and a
 * crank. Both sides use the same code in their own frame, with red's turned by 180 degrees. The
 * treasures are not part of this tree; they are added to the field afterwards.
 */
#include "games/miner/SuperMinersTemplate.h"

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/Text.h"
#include "games/miner/ClampMg.h"
#include "games/miner/RopeMg.h"
#include "games/miner/StoneMg.h"
#include "games/miner/SuperMinersGameMg.h"
#include "games/miner/SuperMinersPictures.h"
#include "games/miner/SuperMinersSounds.h"
#include "games/miner/SuperMinersTuning.h"
#include "util/GameChrome.h"
#include "util/Sides.h"

namespace SuperMinersGame {
namespace {
// The kinds that get a template; idle stands for nothing caught and has none.
constexpr EStoneType kKinds[] = {EStoneType::stone,   EStoneType::stoneBig, EStoneType::gold,
                                 EStoneType::goldBig, EStoneType::diamond,  EStoneType::buff};

eng::Node* BuildStone(eng::Node* parent, EStoneType type) {
  const float r = Kind(type).radius;
  // The picture is twice the radius wide, so its box just encloses the trigger circle: a big stone
  // of radius 74 is 148 across.
  eng::Node* n = eng::PictureNode(StoneName(type), parent, Pictures::Stone(type)).Size(2 * r).node();
  auto* circle = n->AddComponent<eng::CircleCollider>(r);
  circle->SetTrigger(true);
  auto* stone = n->AddComponent<StoneMg>();
  stone->stoneRt = n;
  stone->box2d = circle;
  stone->stoneType = type;
  return n;
}

// A wall carries no StoneMg, which sets it apart from a treasure for a claw that touches it.
void BuildWall(eng::Node* box, eng::Vec2 at, eng::Vec2 size) {
  eng::Node* n = eng::Node::Create("wall", box);
  n->SetSize(size);
  n->SetAnchoredPosition(at);
  n->AddComponent<eng::BoxCollider>(size)->SetTrigger(true);
}

// The field's sides and the screen's two ends.
void BuildWalls(eng::Node* box) {
  const eng::Vec2 canvas = eng::Engine::CanvasSize();
  const float t = kTuning.wallThickness;
  // Half the thickness is added so that the inner faces, not the centres, lie on the border: 480 +
  // 200 puts a side wall's centre at 680 and its face at 480. The extra 2 * t of length makes the
  // walls overlap at the corners, leaving no gap.
  const float side = float(kTuning.fieldWidth) / 2 + t / 2, end = canvas.y / 2 + t / 2;
  BuildWall(box, {-side, 0}, {t, canvas.y + 2 * t});
  BuildWall(box, {side, 0}, {t, canvas.y + 2 * t});
  BuildWall(box, {0, -end}, {canvas.x + 2 * t, t});
  BuildWall(box, {0, end}, {canvas.x + 2 * t, t});
}

ClampMg* BuildClamp(eng::Node* rope) {
  eng::Node* n = eng::Node::Create("clampBox", rope);
  n->SetSize({0, 0});
  n->SetLayer(eng::Engine::Get().physics().Layer(kClawLayer));
  // The claw has the only rigidbody built here; treasures and walls are bare triggers. Kinematic
  // means that code moves it, not forces.
  n->AddComponent<eng::Rigidbody>(eng::BodyType::Kinematic);
  n->AddComponent<eng::CircleCollider>(kTuning.clampRadius)->SetTrigger(true);
  auto half = [n](const char* name, float mirror) {
    eng::Node* h = eng::PictureNode(name, n, Pictures::kClawHalf).Size(kTuning.clampHalfSize).node();
    // The pivot at the top centre is the hinge, so opening and closing turn the half about it. The
    // right half's scale of -1 in x makes its hook curl towards the left one.
    h->SetPivot({0.5f, 1});
    h->SetLocalPosition({0, 0});
    h->SetLocalScale({mirror, 1});
    return h;
  };
  eng::Node* left = half("left", 1);
  eng::Node* right = half("right", -1);
  eng::PictureNode("dian", n, Pictures::kHub).Size(40).AtLocal({0, 0});
  auto& res = eng::Engine::Get().resources();
  auto* clamp = n->AddComponent<ClampMg>();
  clamp->leftRt = left;
  clamp->rightRt = right;
  clamp->audioSource = n->AddComponent<eng::AudioSource>();
  // The list follows the values of EClampSoundName, so the clip at index i belongs to the value i;
  // keep both orders alike.
  for (auto s : {EClampSoundName::miners_sound_diamond, EClampSoundName::miners_sound_gold,
                 EClampSoundName::miners_sound_stone, EClampSoundName::miners_sound_tool})
    clamp->audioClipsList.push_back(res.LoadClip(Sounds::ClampClip(s)));
  clamp->carryOffset = kTuning.carryOffset;
  clamp->openAngle = kTuning.openAngle;
  clamp->closeAngle = kTuning.closeAngle;
  return clamp;
}

eng::Animator* BuildCrank(eng::Node* miner, bool red) {
  eng::Node* crank = eng::PictureNode("Crank", miner, Pictures::kCrank).Size(110).AtLocal({kTuning.minerSize.x * 0.44f, 0}).node();
  auto* animator = crank->AddComponent<eng::Animator>();
  const float turn = kTuning.crankTurnTime;
  // The angle falls evenly with the time s: 0.225 s into a 0.45 s turn it is -180. At the end it
  // reaches -360, the same pose as the start, so a repeat shows no jump.
  animator->AddState({red ? "BA SHOU RED" : "BA SHOU BLUE", turn, true,
                      [turn](eng::Node* n, float s) { n->SetLocalRotation(-360 * s / turn); }, {}});
  return animator;
}

RopeMg* BuildMiner(eng::Node* box, bool red) {
  // The miner's frame: its rope hangs along -y into the field; red's is turned half a turn.
  eng::Node* miner = eng::Node::Create(red ? "RedMiner" : "BlueMiner", box);
  miner->SetSize({0, 0});
  // Red sits at -720 and blue at 720. After red's half turn its local -y points up the screen, so
  // both ropes hang towards the centre and angles and lengths mean the same for either side.
  miner->SetAnchoredPosition({0, red ? -kTuning.minerY : kTuning.minerY});
  if (red) miner->SetLocalRotation(180);

  eng::Node* rope = eng::Node::Create("Rope", miner);
  // With the pivot at the top, a longer rope grows away from the miner while its upper end stays
  // put.
  rope->SetPivot({0.5f, 1});
  rope->SetSize({kTuning.ropeWidth, kTuning.ropeRest});
  rope->SetLocalPosition({0, 0});
  ClampMg* clamp = BuildClamp(rope);
  eng::PictureNode("MinerArt", miner, Pictures::Miner(red)).Size(kTuning.minerSize).AtLocal({0, kTuning.minerSize.y * 0.22f});
  eng::Animator* crank = BuildCrank(miner, red);

  auto& res = eng::Engine::Get().resources();
  auto* mg = rope->AddComponent<RopeMg>();
  mg->ropeRt = rope;
  mg->mClamp = clamp;
  mg->animator = crank;
  mg->isRed = red;
  mg->ropeColor = eng::Color::Rgb255(70, 58, 52);
  mg->audioSourceRope = rope->AddComponent<eng::AudioSource>();
  mg->audioSourceRope->clip = res.LoadClip(Sounds::kRope);
  mg->audioSourceBar = rope->AddComponent<eng::AudioSource>();
  mg->audioSourceBar->clip = res.LoadClip(Sounds::kBar);
  return mg;
}

eng::Node* Build(eng::Node* parent) {
  // Read once while building: the badges are laid out for one or two players and do not follow a
  // later change.
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  eng::Node* root = eng::Node::Create(kGameName, parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);
  eng::Node* box = eng::Node::Create("GameBox", root);
  box->Stretch();
  eng::PictureNode("Mine", box, Pictures::kMine).Size(kTuning.mineSize).At({0, 0});
  eng::Node* field = eng::Node::Create("StoneBox", box);
  field->SetSize({float(kTuning.fieldWidth), kTuning.mineSize.y});
  BuildWalls(box);
  RopeMg* red = BuildMiner(box, true);
  RopeMg* blue = BuildMiner(box, false);
  auto scores = dp::GameChrome::ScoreBadgesAt(root, kTuning.scoreBadgeAt, twoPlayers);

  auto* mg = root->AddComponent<SuperMinersGameMg>();
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  // Found by name, so this has to come after ScoreBadgesAt, which puts the badges under the root.
  mg->redBadge = root->Find("RedScore");
  mg->blueBadge = root->Find("BlueScore");
  mg->gameBoxRt = box;
  mg->stoneBoxRt = field;
  mg->mRopeRed = red;
  mg->mRopeBlue = blue;
  // The ropes are built before the manager exists, so their link back to it can only be set here.
  red->game = mg;
  blue->game = mg;
  return root;
}

}  // namespace

std::string StonePrefab(EStoneType type) { return std::string("Prefabs/SuperMinersGame/") + StoneName(type); }

void RegisterTemplate(eng::Resources& r) {
  // The kind is captured by value, so each template keeps its own after the loop moves on.
  for (EStoneType type : kKinds) r.RegisterTemplate(StonePrefab(type), [type](eng::Node* p) { return BuildStone(p, type); });
  r.RegisterTemplate(kTemplate, Build);
}

}  // namespace SuperMinersGame
