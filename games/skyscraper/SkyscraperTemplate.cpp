/*
 * Builds the node trees of the skyscraper race in code and registers the builders as named
 * templates. Build assembles the whole game: it creates the stage and the game component, calls
 * BuildSide once for red and once for blue, then adds the clock and the score badges. Blocks and
 * pop-ups stay separate templates; a side's factory component is given only their names. The
 * builders pass the nodes and components they create to the game's own components through public
 * fields, so a new part has to be wired here as well as created.
 */
#include "games/skyscraper/SkyscraperTemplate.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "games/skyscraper/SkyscraperFactoryMg.h"
#include "games/skyscraper/SkyscraperGameMg.h"
#include "games/skyscraper/SkyscraperHouseMg.h"
#include "games/skyscraper/SkyscraperPictures.h"
#include "games/skyscraper/SkyscraperSlider.h"
#include "games/skyscraper/SkyscraperSmoke.h"
#include "games/skyscraper/SkyscraperSoure.h"
#include "games/skyscraper/SkyscraperSounds.h"
#include "games/skyscraper/SkyscraperTuning.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace SkyscraperGame {
namespace {
using eng::Node;
using eng::Vec2;

constexpr const char* kTemplate = "GamePrefabs/SkyscraperGame";
// Used both to register the pop-up and to tell each factory which template to ask for, so the two
// stay in step.
constexpr const char* kPopupTemplate = "Prefabs/SkyscraperGame/SoureText";
constexpr const char* kRedLayer = "SkyscraperRed";
constexpr const char* kBlueLayer = "SkyscraperBlue";
// Where things sit on the landscape stage (2436 x 1125, red's side on the left).
constexpr Vec2 kTimePanelAt{0, 320};
// This is blue's position; red's badge uses the same height with x negated, so it sits at -1040.
constexpr Vec2 kBadgeAt{1040, -440};
constexpr float kBadgeScale = 0.85f;
constexpr float kSlingHeight = 44;

// Red at stage 2 gives "Prefabs/SkyscraperGame/HouseRed2". Registration and the factories' lists
// both go through here, so a changed name reaches both.
std::string HouseTemplate(bool isRed, int stage) {
  return std::string("Prefabs/SkyscraperGame/House") + (isRed ? "Red" : "Blue") + std::to_string(stage);
}

int SideLayer(bool isRed) { return eng::Engine::Get().physics().Layer(isRed ? kRedLayer : kBlueLayer); }

void AddSmokeState(eng::Animator* anim) {
  anim->AddState({"house_smoke", kTuning.smokeSeconds, false, [](Node* n, float s) {
                    // Turns seconds into a fraction: 0.45 s of the 0.9 s state gives a progress of
                    // 0.5. The component is looked up on the animated node, so the state holds no
                    // pointer to it.
                    if (auto* smoke = n->GetComponent<SkyscraperSmoke>()) smoke->progress = s / kTuning.smokeSeconds;
                  },
                  {}});
}

// One block of a stage: its top centre is its origin, so it hangs from the hook by its top.
Node* BuildHouse(Node* parent, bool isRed, int stage) {
  auto& res = eng::Engine::Get().resources();
  // The stage indexes the tuning array directly and must be 0 to 2; only the width changes with
  // it.
  const Vec2 size{kTuning.stages[size_t(stage)].width, kTuning.houseHeight};
  Node* n = Node::Create("house", parent);
  n->SetLayer(SideLayer(isRed));
  n->SetSize(size);
  n->SetPivot({0.5f, 1});
  n->SetLocalPosition(kTuning.houseOnHook);
  auto* rb = n->AddComponent<eng::Rigidbody>(eng::BodyType::Dynamic);
  auto* box = n->AddComponent<eng::BoxCollider>();
  box->FitRect();
  box->friction = kTuning.houseFriction;
  // No body is connected here. The joint is only created, then handed to SkyscraperHouseMg with
  // the block's rigidbody.
  auto* joint = n->AddComponent<eng::FixedJoint>();
  auto* source = n->AddComponent<eng::AudioSource>();

  // The origin is at the top edge, so the picture is centred half a block lower: -71 for a height
  // of 142.
  eng::Image* img = eng::PictureNode("Img", n, HousePicture(isRed, stage)).Size(size).AtLocal({0, -size.y / 2}).image();
  Node* smokeNode = Node::Create("Smoke", n);
  smokeNode->SetLocalPosition({0, -size.y / 2});
  auto* smoke = smokeNode->AddComponent<SkyscraperSmoke>();
  smoke->debrisColor = isRed ? dp::Palette::RedDeep : dp::Palette::BlueDeep;
  AddSmokeState(smokeNode->AddComponent<eng::Animator>());
  // The smoke starts switched off and has to be activated before it can be seen.
  smokeNode->SetActive(false);

  auto* mg = n->AddComponent<SkyscraperHouseMg>();
  mg->fixedJoint2D = joint;
  mg->horseImg = img;
  mg->smokeParticleSystem = smoke;
  mg->rd2D = rb;
  mg->isRed = isRed;
  mg->audioSource = source;
  mg->audioClipBoomList = {res.LoadClip(kClipBoom1), res.LoadClip(kClipBoom2)};
  mg->audioClipsDownList = {res.LoadClip(kClipRelease1), res.LoadClip(kClipRelease2)};
  mg->landClip = res.LoadClip(kClipLand);
  return n;
}

Node* BuildPopup(Node* parent) {
  Node* root = Node::Create("SoureText", parent);
  root->SetSize({220, 140});
  auto* text = dp::GameChrome::Label(root, "Text", "+1", {0, 0}, {220, 140}, 104, eng::Color(1, 0, 0, 1));
  text->SetBold(true);
  text->SetOutline(9, eng::Color::White());
  auto* mg = root->AddComponent<SkyscraperSoure>();
  mg->TextRt = text->node();
  mg->text = text;
  return root;
}

// The base the tower stands on, with the ground around it: they sink together, so the view
// seems to climb with the tower.
void BuildFloor(Node* side, SkyscraperFactoryMg* factory, int layer) {
  // FloorBox stays at the base's resting height while FloorRt moves inside it. FloorRt's local y
  // is therefore 0 at rest and negative when sunk, the same scale TowerBase uses.
  Node* box = Node::Create("FloorBox", side);
  box->SetLocalPosition({0, kTuning.baseTop});
  Node* floorRt = Node::Create("FloorRt", box);
  // Kinematic, so the weight of the tower cannot push the base down; it moves only as it is told
  // to.
  auto* rb = floorRt->AddComponent<eng::Rigidbody>(eng::BodyType::Kinematic);

  const float groundTop = -kTuning.baseHeight;
  const Vec2 groundSize{kTuning.sideWidth + 40, 1500};
  eng::PictureNode("Ground", floorRt, kGroundPicture).Size(groundSize).AtLocal({0, groundTop - groundSize.y / 2});
  Node* ground = Node::Create("floor", floorRt);
  ground->SetLayer(layer);
  // The collider is 400 high and centred 200 below the ground line, so its top is at -52, level
  // with the ground picture and the plinth's foot.
  ground->SetLocalPosition({0, groundTop - 200});
  // Far wider than the side's 1218 units, so blocks knocked well out of view still meet the
  // ground.
  ground->AddComponent<eng::BoxCollider>(Vec2{6000, 400})->friction = kTuning.houseFriction;

  const Vec2 plinth{kTuning.baseWidth, kTuning.baseHeight};
  eng::Image* base = eng::PictureNode("house_base", floorRt, kPlinthPicture)
      .Size(plinth).AtLocal({0, -plinth.y / 2}).image();
  base->node()->SetLayer(layer);
  base->node()->AddComponent<eng::BoxCollider>(plinth)->friction = kTuning.houseFriction;

  factory->floorRt = floorRt;
  factory->floorRd2D = rb;
}

void BuildCrane(Node* side, SkyscraperFactoryMg* factory, bool isRed) {
  Node* crane = Node::Create("Crane", side);
  eng::PictureNode("Jib", crane, kJibPicture).Size({kTuning.sideWidth + 60, 70}).AtLocal({0, kTuning.sliderY + 22});

  Node* slider = Node::Create("Slider", crane);
  slider->SetLocalPosition({0, kTuning.sliderY});
  slider->SetSize({130, 64});
  // This body carries the hanging block and moves on a set path; being kinematic, it is not
  // dragged about by the load.
  auto* rb = slider->AddComponent<eng::Rigidbody>(eng::BodyType::Kinematic);
  auto* mg = slider->AddComponent<SkyscraperSlider>();
  mg->sliderRt = slider;
  mg->sliderJoint = rb;

  const float drop = kTuning.hookDrop;
  eng::PictureNode("HookImg", slider, isRed ? kHookRedPicture : kHookBluePicture)
      .Size({110, drop}).AtLocal({0, -drop / 2 - 6});
  // With a drop of 160 the sling runs from -143.6 to the block's top at -194, which makes it 50.4
  // high and centred at -168.8.
  const float slingTop = -drop - 6 + 0.14f * drop;  // the hook's tip
  const float blockTop = -drop + kTuning.houseOnHook.y;
  // The width comes from the narrowest stage, 200 - 20 = 180, so the sling never sticks out past a
  // block of any stage.
  eng::Image* sling =
      eng::PictureNode("Sling", slider, kSlingPicture)
          .Size({kTuning.stages[2].width - 20, slingTop - blockTop}).AtLocal({0, (slingTop + blockTop) / 2});
  eng::PictureNode("Trolley", slider, kTrolleyPicture).Size({130, 64});
  // Blocks are placed relative to this node: its -160 plus houseOnHook's -34 gives the -194 used
  // for the sling's lower end.
  Node* hook = Node::Create("Hook", slider);
  hook->SetLocalPosition({0, -drop});

  factory->hookRd2D = rb;
  factory->hookRt = hook;
  factory->slingRt = sling->node();
  factory->mSlider = mg;
}

SkyscraperFactoryMg* BuildSide(Node* stage, SkyscraperGameMg* game, bool isRed) {
  Node* side = Node::Create(isRed ? "RedSide" : "BlueSide", stage);
  side->SetSize({kTuning.sideWidth, kTuning.sideHeight});
  // The sides are centred at -609 and 609, so their inner edges meet at the stage's middle.
  side->SetLocalPosition({(isRed ? -0.5f : 0.5f) * kTuning.sideWidth, 0});
  // The ground and the jib are drawn wider than the side; the mask cuts them off at its edge so
  // they don't show on the other half.
  side->AddComponent<eng::RectMask>();
  eng::PictureNode("Sky", side, isRed ? kSkyRedPicture : kSkyBluePicture).Size(side->size());

  auto* factory = side->AddComponent<SkyscraperFactoryMg>();
  factory->isRed = isRed;
  factory->game = game;
  factory->sideRt = side;
  factory->soureTxtPrefab = kPopupTemplate;
  // The position in this list is the stage number, so the order must match kTuning.stages and what
  // StageAt returns.
  for (int stageIndex = 0; stageIndex < int(kTuning.stages.size()); ++stageIndex)
    factory->housePrefabList.push_back(HouseTemplate(isRed, stageIndex));

  const int layer = SideLayer(isRed);
  BuildFloor(side, factory, layer);
  // Starts empty; the blocks that make up the tower are found under this node.
  factory->successBoxGo = Node::Create("Tower", side);
  BuildCrane(side, factory, isRed);
  factory->effectRt = Node::Create("Effects", side);
  return factory;
}

eng::Text* BuildClock(Node* stage) {
  Node* panel = Node::Create("TimePanel", stage);
  panel->SetSize({230, 140});
  panel->SetLocalPosition(kTimePanelAt);
  auto* img = panel->AddComponent<eng::Image>();
  img->SetRoundRect(70);
  img->SetColor(dp::Palette::Night.WithAlpha(0.85f));
  img->SetOutline(8, dp::Palette::Gold);
  img->SetShadow({0, -10}, 18, dp::Palette::Shadow);
  img->SetRaycastTarget(false);
  // The "30" matches kTuning.gameAllTime but is not derived from it.
  auto* text = dp::GameChrome::Label(panel, "timeTxt", "30", {0, 0}, {210, 120}, 96, eng::Color::White());
  text->SetBold(true);
  auto* anim = panel->AddComponent<eng::Animator>();
  // The state keeps a Ref rather than a bare pointer, and tests it before each use.
  eng::Ref<eng::Text> label = text;
  anim->AddState({"time_warn", 0.5f, false, [label](Node* n, float s) {
                    // Half a sine wave: at 0.25 s the pulse is 1, giving scale 1.18 and full gold,
                    // and at 0.5 s it is back to 0, so the panel ends at its normal size with
                    // white text. The clamp keeps a later time from taking the pulse below zero.
                    const float pulse = std::sin(eng::kPi * std::min(1.f, s / 0.5f));
                    n->SetLocalScale(1 + 0.18f * pulse);
                    if (label) label->SetColor(eng::Color::Lerp(eng::Color::White(), dp::Palette::Gold, pulse));
                  },
                  {}});
  return text;
}

Node* Build(Node* parent) {
  auto& res = eng::Engine::Get().resources();
  Node* root = Node::Create("SkyscraperGame", parent);
  root->Stretch();

  // Gravity pulls along the screen's +x, so the game is a landscape scene turned a quarter:
  // with the device turned, red plays on the left and blue on the right, both towers upright.
  Node* stage = Node::Create("Stage", root);
  stage->SetSize({2 * kTuning.sideWidth, kTuning.sideHeight});
  // The quarter turn maps the stage's own "down" onto screen +x, the direction of kTuning.gravity.
  // Changing one without the other would make blocks fall sideways.
  stage->SetLocalRotation(90);

  auto* tension = root->AddComponent<eng::AudioSource>();
  tension->clip = res.LoadClip(kClipTension);
  tension->volume = 0.55f;
  // A second source on the same node, so effects have their own and the tension clip and its
  // volume are left alone.
  auto* effects = root->AddComponent<eng::AudioSource>();
  auto* mg = root->AddComponent<SkyscraperGameMg>();
  mg->BaseRt = root;
  mg->audioSource = tension;
  mg->effectSource = effects;
  mg->stackClip = res.LoadClip(kClipStack);
  mg->redLayer = SideLayer(true);
  mg->blueLayer = SideLayer(false);

  // The game component must exist before the sides are built, because each factory stores a
  // pointer to it.
  mg->redFactory = BuildSide(stage, mg, true);
  mg->blueFactory = BuildSide(stage, mg, false);
  eng::PictureNode("Girder", stage, kGirderPicture).Size({44, kTuning.sideHeight});
  mg->timeTxt = BuildClock(stage);

  auto scores = dp::GameChrome::ScoreBadges(stage, 0, false);
  for (auto [text, x] : {std::pair{scores.red, -kBadgeAt.x}, std::pair{scores.blue, kBadgeAt.x}}) {
    // The score text is a child of its badge, so the parent is moved and scaled to take the whole
    // badge along.
    Node* badge = text->node()->parent();
    badge->SetAnchoredPosition({x, kBadgeAt.y});
    badge->SetLocalScale(kBadgeScale);
  }
  // Red's score goes to GardeText and blue's to GardeEnemyText; swapping them would show each side
  // the other's score.
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  return root;
}
}  // namespace

void RegisterSkyscraper(eng::Resources& r) {
  RegisterPictures(r);
  RegisterClips(r);
  r.RegisterTemplate(kPopupTemplate, BuildPopup);
  for (bool isRed : {true, false})
    for (int stage = 0; stage < int(kTuning.stages.size()); ++stage)
      r.RegisterTemplate(HouseTemplate(isRed, stage), [isRed, stage](Node* parent) { return BuildHouse(parent, isRed, stage); });
  r.RegisterTemplate(kTemplate, Build);
}

}  // namespace SkyscraperGame
