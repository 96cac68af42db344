/*
 * Builds the archery game's node tree in code and registers it, with its arrows, targets and hit
 * effect, as templates. Build assembles the backdrop, the wheel, two mirrored sides, the effects
 * and the score badges, then hands the wheel and shooters to the controller, and the controller to
 * the game component the host works with. The wheel, packs and effects hold only the paths of the
 * smaller templates, so those paths must match the registered ones. Sizes and timings come mostly
 * from kTuning, and siblings are created from back to front.
 */
#include "games/archery/ArcheryTemplate.h"

#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/Text.h"
#include "games/archery/ArcheryGameMg.h"
#include "games/archery/ArcheryPictures.h"
#include "games/archery/ArcheryTuning.h"
#include "games/archery/Arrow.h"
#include "games/archery/ArrowPack.h"
#include "games/archery/Bow.h"
#include "games/archery/DisEffects.h"
#include "games/archery/GameController.h"
#include "games/archery/ShootTarget.h"
#include "games/archery/Shooter.h"
#include "games/archery/ArcherySounds.h"
#include "games/archery/TargetItem.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/tween/TweenAni.h"

namespace ArcheryGame {
namespace {
constexpr const char* kArrowRed = "Prefabs/ArcheryGame/ArrowRed";
constexpr const char* kArrowBlue = "Prefabs/ArcheryGame/ArrowBlue";
constexpr const char* kTargetPrefab = "Prefabs/ArcheryGame/Target";
constexpr const char* kEffectPrefab = "Prefabs/ArcheryGame/HitEffect";
// Distance from the centre line to a side's edge; in a side's own frame its half runs from y =
// -1218 to 0.
constexpr float kHalfHeight = 1218;

// An arrow's origin is its nock; it points up its own y axis.
eng::Node* BuildArrow(eng::Node* parent, bool red) {
  eng::Node* n = eng::Node::Create("Arrow", parent);
  // The pivot at the bottom middle puts the origin on the nock, which the picture has at the
  // bottom of its box.
  n->SetPivot({0.5f, 0});
  n->SetSize({kTuning.ArrowWidth, kTuning.ArrowLength});
  auto* img = n->AddComponent<eng::Image>();
  img->SetPicture(red ? Pictures::ArrowRed : Pictures::ArrowBlue);
  // Keeps arrows from catching touches meant for what lies under them.
  img->SetRaycastTarget(false);
  img->SetShadow({8, -10}, 10, dp::Palette::Shadow);
  n->AddComponent<eng::Rigidbody>(eng::BodyType::Kinematic);
  auto* box = n->AddComponent<eng::BoxCollider>(kTuning.ArrowColliderSize);
  // Measured from the nock, since that is the node's origin; a change of pivot would need a new
  // offset.
  box->SetOffset({0, kTuning.ArrowColliderFromNock});
  // A trigger reports overlaps without pushing the bodies apart.
  box->SetTrigger(true);
  auto* arrow = n->AddComponent<Arrow>();
  arrow->isRed = red;
  arrow->MoveSpeed = kTuning.MoveSpeed;
  arrow->lifeTime = kTuning.lifeTime;
  return n;
}

// A template builder takes only the parent, so these two wrappers fix the side.
eng::Node* BuildArrowRed(eng::Node* parent) { return BuildArrow(parent, true); }
eng::Node* BuildArrowBlue(eng::Node* parent) { return BuildArrow(parent, false); }

eng::Node* BuildTarget(eng::Node* parent) {
  eng::Node* n = eng::PictureNode("Target", parent, Pictures::Target).Size(kTuning.TargetSize).node();
  n->AddComponent<eng::CircleCollider>(kTuning.TargetRadius)->SetTrigger(true);
  n->AddComponent<TargetItem>();
  return n;
}

eng::Node* BuildEffect(eng::Node* parent) {
  eng::Node* n = eng::Node::Create("HitEffect", parent);
  n->SetSize({kTuning.HitEffectSize, kTuning.HitEffectSize});
  n->AddComponent<HitBurst>();
  auto* ani = n->AddComponent<FrameWork::TweenAni>();
  ani->runTimeFunc = FrameWork::TweenAni::RunTimeFunc::WhenEnabled;
  ani->frontDuration = kTuning.HitEffectTime;
  // Linear easing lets the burst progress evenly over HitEffectTime.
  ani->frontEase = eng::Ease::Linear;
  return n;
}

// Turns one tuning entry into the wheel's own form. LevelVessel serves two lists: the entries made
// here carry a motion and no target positions, while those in levelsData carry positions only.
ShootTarget::LevelVessel Motion(const MotionData& m) {
  ShootTarget::LevelVessel v;
  v.RoType = m.RoType;
  v.Angle = m.Angle;
  v.AngleTime = m.AngleTime;
  // An eased sweep leaves and reaches its ends gently; without keys a sweep runs evenly.
  if (m.eased) v.Curve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
  return v;
}

ShootTarget* BuildWheel(eng::Node* field) {
  const float d = 2 * kTuning.WheelRadius;
  // Created before the wheel so that it stays behind it; at 1.3 times the diameter it shows as a
  // border all round.
  eng::PictureNode("Halo", field, Pictures::Halo).Size(d * 1.3f);
  eng::Node* wheel = eng::Node::Create("ShootTarget", field);
  wheel->SetSize({d, d});
  // The face is the wheel's first child: the targets laid out later are drawn over it.
  eng::PictureNode("WheelFace", wheel, Pictures::Wheel).Size(d);
  auto* target = wheel->AddComponent<ShootTarget>();
  target->targetItemTemp = kTargetPrefab;
  for (const MotionData& m : kTuning.rotateData) target->rotateData.push_back(Motion(m));
  for (const LayoutData& l : kTuning.levelsData) {
    ShootTarget::LevelVessel v;
    // Only the first count positions belong to a layout, so count must not exceed the number
    // stored; entries after it are not copied.
    v.ItemsAnchorPos.assign(l.ItemsAnchorPos.begin(), l.ItemsAnchorPos.begin() + l.count);
    target->levelsData.push_back(std::move(v));
  }
  return target;
}

// One side, built the way red sees it: blue's is the same turned half a turn about the middle
// of the screen, so its bow stands at the top edge and its pack reads for the player opposite.
Shooter* BuildSide(eng::Node* field, bool red) {
  eng::Node* side = eng::Node::Create(red ? "RedShooter" : "BlueShooter", field);
  side->Stretch();
  // Half a turn takes (x, y) to (-x, -y), so everything below can use red's coordinates: a bow at
  // (0, -BowY) ends up at (0, BowY) for blue.
  if (!red) side->SetLocalRotation(180);
  // Centred 260 above the edge with a height of 520, the picture spans y from -1218 to -698, its
  // lower border on the screen edge.
  eng::PictureNode("Range", side, Pictures::Range).Size({1125, 520}).At({0, -kHalfHeight + 260});

  eng::Node* area = eng::Node::Create("TouchArea", side);
  area->SetSize({1125, kHalfHeight});
  // Centred at -609 with a height of 1218, the area covers exactly this side's half and stops at
  // the centre line, so the two areas do not overlap.
  area->SetAnchoredPosition({0, -kHalfHeight / 2});
  // The image is fully transparent: it gives the area something to be touched without showing
  // anything.
  area->AddComponent<eng::Image>()->SetColor(eng::Color::Clear());

  auto* pack = eng::Node::Create("ArrowPack", side)->AddComponent<ArrowPack>();
  pack->templateArrow = red ? kArrowRed : kArrowBlue;
  // This is the field both sides share, not the side itself, so its frame is not turned for blue.
  pack->ShootNode = field;
  for (int i = 0; i < kTuning.count; ++i) {
    const eng::Vec2 at = kTuning.PackFirst + eng::Vec2{kTuning.PackPitch * float(i), 0};
    // These are plain pictures without the Arrow component, body or collider of a real arrow. The
    // first sits at PackFirst and each next one PackPitch further along x.
    pack->FakeArrows.push_back(eng::PictureNode("FakeArrow_" + std::to_string(i), pack->node(),
                                                red ? Pictures::ArrowRed : Pictures::ArrowBlue)
                                   .Size(kTuning.PackArrowSize)
                                   .At(at)
                                   .node());
  }

  eng::Node* bowNode = eng::Node::Create("Bow", side);
  // BowY is a positive distance from the centre line, hence the minus sign towards the side's
  // edge.
  bowNode->SetLocalPosition({0, -kTuning.BowY});
  auto* bow = bowNode->AddComponent<Bow>();
  bow->startPoint = kTuning.startPoint;
  bow->endPoint = kTuning.endPoint;
  // The string's middle starts at its rest height, so this must agree with normalY below.
  bow->centerPoint = {0, kTuning.normalY};
  bow->normalY = kTuning.normalY;
  bow->MaxY = kTuning.MaxY;
  bow->ChordWidth = kTuning.ChordWidth;
  bow->ChordColor = eng::Color::Rgb255(250, 244, 226);
  eng::Image* art =
      eng::PictureNode("BowArt", bowNode, red ? Pictures::BowRed : Pictures::BowBlue).Size(kTuning.BowSize);
  art->SetShadow({8, -12}, 14, dp::Palette::Shadow);
  // Created after the bow's art, so what it holds is drawn over the bow.
  bow->ArrowRect = eng::Node::Create("ArrowRect", bowNode);

  auto* shooter = side->AddComponent<Shooter>();
  shooter->isRed = red;
  shooter->bow = bow;
  shooter->arrowPack = pack;
  return shooter;
}

eng::Node* Build(eng::Node* parent) {
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  auto& res = eng::Engine::Get().resources();
  eng::Node* root = eng::Node::Create(kGameName, parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);
  eng::Node* field = eng::Node::Create("Field", root);
  field->Stretch();
  ShootTarget* wheel = BuildWheel(field);
  Shooter* red = BuildSide(field, true);
  Shooter* blue = BuildSide(field, false);
  // Added after the wheel and both sides so that bursts appear on top of them.
  eng::Node* effects = eng::Node::Create("Effects", field);
  effects->Stretch();
  auto* bursts = effects->AddComponent<DisEffects>();
  bursts->effectTemplate = kEffectPrefab;
  // The badges hang from the root, after the field, which keeps them above the play area.
  auto scores = dp::GameChrome::ScoreBadgesAt(root, kTuning.ScoreBadgeAt, twoPlayers);

  auto* sounds = root->AddComponent<Sounds>();
  sounds->audioSource = root->AddComponent<eng::AudioSource>();
  // The clips must be registered before the game is built; Sounds::Play stays silent for a clip
  // that is null.
  sounds->disClip = res.LoadClip(kClipDis);
  sounds->shootClip = res.LoadClip(kClipShoot);

  auto* controller = root->AddComponent<GameController>();
  controller->shootTarget = wheel;
  controller->redShooter = red;
  controller->blueShooter = blue;

  // The host drives this component, which passes start and stop on to the controller and takes
  // score changes back from it. Sounds are found through it too, so leaving that reference unset
  // would mute the game.
  auto* mg = root->AddComponent<ArcheryGameMg>();
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  mg->gameController = controller;
  mg->sounds = sounds;
  mg->effects = bursts;
  return root;
}
}  // namespace

// Covers the node templates only; pictures and clips are registered by Pictures::Register and
// Sounds::Register.
void RegisterTemplate(eng::Resources& r) {
  r.RegisterTemplate(kArrowRed, BuildArrowRed);
  r.RegisterTemplate(kArrowBlue, BuildArrowBlue);
  r.RegisterTemplate(kTargetPrefab, BuildTarget);
  r.RegisterTemplate(kEffectPrefab, BuildEffect);
  r.RegisterTemplate(kTemplate, Build);
}

}  // namespace ArcheryGame
