/*
 * Builds the node trees of the game, its knife and its bursts in code, and registers the builders
 * under prefab paths. Build puts together the stake, both clips, blue's trigger zones and the
 * badges, then hands references to them to the game component on the root. Knives and bursts are
 * not part of that tree: the game component gets their prefab paths instead. Several node names
 * matter, because other code finds or tells apart nodes by them.
 */
#include "games/knife/KnifeTemplate.h"

#include <algorithm>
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
#include "engine/ui/PictureNode.h"
#include "engine/ui/Text.h"
#include "games/knife/BulletClipMg.h"
#include "games/knife/KnifeAiTriggerMg.h"
#include "games/knife/KnifeGameMg.h"
#include "games/knife/KnifeHitAniMg.h"
#include "games/knife/KnifeMg.h"
#include "games/knife/KnifePictures.h"
#include "games/knife/KnifeSounds.h"
#include "games/knife/KnifeTuning.h"
#include "games/knife/StakeBoxMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace KnifeGame {
namespace {
constexpr const char* kPrefab = "GamePrefabs/KnifeGame";
// Used both to register the template and to fill the game component's path in Build, so the two
// cannot drift apart.
constexpr const char* kKnifePrefab = "Prefabs/KnifeGame/Knife";
constexpr const char* kHitAniPrefab = "Prefabs/KnifeGame/HitAni";
constexpr const char* kFailAniPrefab = "Prefabs/KnifeGame/FailAni";

// The knife's origin is its point; the picture hangs below it, so it grows from the point.
eng::Node* BuildKnife(eng::Node* parent) {
  // KnifeMg::OnTriggerEnter recognises another knife by "knife" in the node's name, case included,
  // so renaming this node would stop knives from bouncing off each other.
  eng::Node* n = eng::Node::Create("knife", parent);
  n->SetSize({kTuning.KnifeWidth, kTuning.KnifeWidth});
  // Kinematic, because KnifeMg sets the position itself in its fixed steps.
  n->AddComponent<eng::Rigidbody>(eng::BodyType::Kinematic);
  // Starts with the collider of a stuck knife. KnifeMg::Init changes it to the shooting one, and a
  // successful hit changes it back.
  auto* box = n->AddComponent<eng::BoxCollider>(kTuning.HitColliderSize);
  box->SetOffset(kTuning.HitColliderOffset);
  box->SetTrigger(true);

  eng::Node* imgNode = eng::Node::Create("KnifeImg", n);
  // This pivot is the top middle of the box, where the picture has the blade's point, so the point
  // falls on the knife's origin.
  imgNode->SetPivot({0.5f, 1});
  imgNode->SetSize({kTuning.KnifeWidth, kTuning.KnifeLength});
  imgNode->SetAnchoredPosition({0, 0});
  auto* img = imgNode->AddComponent<eng::Image>();
  img->SetPicture(Pictures::KnifeFix);
  img->SetRaycastTarget(false);
  img->SetShadow({6, -8}, 10, dp::Palette::Shadow);

  // The sound source and clips are left unset here; until they are given, KnifeMg::PlayAni returns
  // without a sound.
  auto* knife = n->AddComponent<KnifeMg>();
  knife->knifeRt = n;
  knife->knifeImg = img;
  knife->sprList = {Pictures::KnifeFix, Pictures::KnifeRed, Pictures::KnifeBlue};
  knife->speed = kTuning.speed;
  knife->boxCollider = box;
  return n;
}

eng::AnimState EffectState(const char* name, float duration, KnifeHitAniMg::Style style) {
  // Duration and style are captured by value because the function runs long after this call. Time
  // becomes progress by division, so halfway through the duration gives 0.5. The cap at 1 matters
  // when a frame oversteps the end: 1.1 would make the burst's fade negative.
  return {name, duration, false, [duration, style](eng::Node* n, float s) {
            if (auto* fx = n->GetComponent<KnifeHitAniMg>()) fx->SetFrame(style, std::min(s / duration, 1.f));
          },
          {}};
}

eng::Node* BuildEffect(eng::Node* parent, const char* name) {
  eng::Node* n = eng::Node::Create(name, parent);
  n->SetSize({kTuning.HitAniSize, kTuning.HitAniSize});
  // The Animator goes on before KnifeHitAniMg, whose Awake looks for one on the node if its field
  // is still empty.
  auto* animator = n->AddComponent<eng::Animator>();
  animator->AddState(EffectState("hitAni", kTuning.HitAniTime, KnifeHitAniMg::Style::HitRed));
  animator->AddState(EffectState("hitAniBlue", kTuning.HitAniTime, KnifeHitAniMg::Style::HitBlue));
  animator->AddState(EffectState("failAni", kTuning.FailAniTime, KnifeHitAniMg::Style::Fail));
  n->AddComponent<KnifeHitAniMg>()->animator = animator;
  return n;
}

// Both effects carry all three states and differ in node name alone; the state passed to Play
// decides what is seen.
eng::Node* BuildHitAni(eng::Node* parent) { return BuildEffect(parent, "HitAni"); }
eng::Node* BuildFailAni(eng::Node* parent) { return BuildEffect(parent, "FailAni"); }

StakeBoxMg* BuildStake(eng::Node* box) {
  const float r = kTuning.StakeRadius;
  // The halo is a child of the box and not of the stake, so it does not turn, and being created
  // first it lies behind.
  eng::PictureNode("Halo", box, Pictures::Halo).Size({2 * kTuning.HaloRadius, 2 * kTuning.HaloRadius}).At({0, 0});
  // Flying knives look for "stake" in this name to know what they touched, so it must stay in the
  // name.
  eng::Node* stake = eng::Node::Create("stake", box);
  stake->SetSize({2 * r, 2 * r});
  stake->AddComponent<eng::CircleCollider>(r)->SetTrigger(true);
  // The face is the stake's last child: stuck knives go in front of it in child order, so the
  // face covers their points.
  eng::PictureNode("StakeFace", stake, Pictures::Stake)
      .Size({2 * r, 2 * r}).At({0, 0}).image()->SetShadow({0, -18}, 30, dp::Palette::Shadow);
  auto* mg = stake->AddComponent<StakeBoxMg>();
  mg->stakeBoxRt = stake;
  return mg;
}

BulletClipMg* BuildClip(eng::Node* box, bool red) {
  // Blue's clip is red's turned half a turn about the stake.
  eng::Node* n = eng::Node::Create(red ? "RedClip" : "BlueClip", box);
  // An icon at (x, y) lands at (-x, -y), so both clips can use the same layout numbers below.
  if (!red) n->SetLocalRotation(180);
  auto* clip = n->AddComponent<BulletClipMg>();
  clip->isRed = red;
  clip->redSpr = Pictures::IconRed;
  clip->blueSpr = Pictures::IconBlue;
  clip->yesSpr = Pictures::IconYes;
  clip->noSpr = Pictures::IconNo;
  const char* icon = red ? Pictures::IconRed : Pictures::IconBlue;
  // One icon for each knife of a stage, in list order along the row: the third sits two pitches
  // from the first.
  for (int i = 0; i < kTuning.KnivesPerStage; ++i)
    clip->tipsKnifeImgList.push_back(eng::PictureNode("Icon_" + std::to_string(i), n, icon)
                                         .Size(kTuning.IconSize)
                                         .At({kTuning.IconFirstX + float(i) * kTuning.IconPitch, kTuning.IconY})
                                         .image());
  return clip;
}

// A zone on one side of blue's throwing line (side -1 the screen's left, +1 its right),
// between the stake's rim and the ready knife's point.
KnifeAiTriggerMg* BuildZone(eng::Node* box, const char* name, float side) {
  // The angle is measured from +y, blue's side, and side mirrors it in x. Radius 100 at 30 degrees
  // with side -1 gives about (-50, 86.6).
  auto at = [side](float radius, float degrees) {
    const float a = degrees * eng::kDeg2Rad;
    return eng::Vec2{side * radius * std::sin(a), radius * std::cos(a)};
  };
  eng::Node* n = eng::Node::Create(name, box);
  // The corners go round the zone: out along the first angle, across, and back in along the
  // second. Swapping two of them would make the outline cross itself.
  auto* zone = n->AddComponent<eng::PolygonCollider>(std::vector<eng::Vec2>{
      at(kTuning.ZoneInner, kTuning.ZoneFromDeg), at(kTuning.ZoneOuter, kTuning.ZoneFromDeg),
      at(kTuning.ZoneOuter, kTuning.ZoneToDeg), at(kTuning.ZoneInner, kTuning.ZoneToDeg)});
  zone->SetTrigger(true);
  return n->AddComponent<KnifeAiTriggerMg>();
}

eng::Node* Build(eng::Node* parent) {
  // Read once while the tree is built, so the game mode has to be set before this template is
  // instantiated.
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  auto& res = eng::Engine::Get().resources();
  eng::Node* root = eng::Node::Create("KnifeGame", parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);
  eng::Node* box = eng::Node::Create("GameBox", root);
  box->Stretch();
  StakeBoxMg* stake = BuildStake(box);
  BulletClipMg* red = BuildClip(box, true);
  BulletClipMg* blue = BuildClip(box, false);
  // The zones go to blue's clip alone; red's zone fields stay unset.
  blue->mKnifeAiTriggerLeft = BuildZone(box, "AiTriggerLeft", -1);
  blue->mKnifeAiTriggerRigth = BuildZone(box, "AiTriggerRight", 1);
  // The badges sit beside the throwing lines, each on its player's right; the icons on the left.
  auto scores = dp::GameChrome::ScoreBadgesAt(root, {kTuning.ScoreBadgeX, -kTuning.ScoreBadgeY}, twoPlayers);

  auto* mg = root->AddComponent<KnifeGameMg>();
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  // The badges are looked up by name under the root, so this has to come after ScoreBadgesAt.
  mg->redBadge = root->Find("RedScore");
  mg->blueBadge = root->Find("BlueScore");
  // This must be the node that turns: KnifeMg reads its rotation and makes stuck knives its
  // children, so they are carried round with it.
  mg->stakeBoxRt = stake->node();
  mg->mStakeBoxMg = stake;
  mg->gameBoxRt = box;
  mg->mBulletClipMgRed = red;
  mg->mBulletClipMgBlue = blue;
  mg->knifePrefab = kKnifePrefab;
  mg->hitAniPrefab = kHitAniPrefab;
  mg->failAniPrefab = kFailAniPrefab;
  mg->audioSource = root->AddComponent<eng::AudioSource>();
  // The clips are loaded by the paths RegisterClips used, so registration has to come first. Their
  // order here is free, since KnifeMg::PlayAni picks a clip by the end of its name.
  mg->audioClipList = {res.LoadClip(ClipPath(EKnifeSoundName::hit)), res.LoadClip(ClipPath(EKnifeSoundName::trigger))};
  return root;
}
}  // namespace

// Pictures and clips are registered ahead of the templates whose builders refer to them by path.
void RegisterTemplate(eng::Resources& r) {
  Pictures::Register(r);
  RegisterClips(r);
  r.RegisterTemplate(kKnifePrefab, BuildKnife);
  r.RegisterTemplate(kHitAniPrefab, BuildHitAni);
  r.RegisterTemplate(kFailAniPrefab, BuildFailAni);
  r.RegisterTemplate(kPrefab, Build);
}

}  // namespace KnifeGame
