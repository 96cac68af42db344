/*
 * Builds the node trees of the game and registers them as templates. Build makes the lasting part:
 * backdrop, scores, field, walls, turn panels and both launchers, and then hands the nodes to
 * PinballGameMg. Balls, rows and the two kinds of box are templates of their own, which
 * PinballGameMg receives by name. The builders find pictures and clips through their registered
 * names, so RegisterPinball has to run before any of these templates is used.
 */
#include "games/pinball/PinballTemplate.h"

#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "games/pinball/AddBoxMg.h"
#include "games/pinball/BallMg.h"
#include "games/pinball/NumBoxMg.h"
#include "games/pinball/PinballGameMg.h"
#include "games/pinball/PinballPictures.h"
#include "games/pinball/PinballSounds.h"
#include "games/pinball/PinballTuning.h"
#include "games/pinball/RowBoxMg.h"
#include "games/pinball/ShootMg.h"
#include "games/pinball/line1Mg.h"
#include "lang/LanguageMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/Trail.h"

namespace PinballGame {
namespace {
using eng::Node;
using eng::Vec2;

constexpr const char* kTemplate = "GamePrefabs/PinballGame";
// These names serve twice: as keys in RegisterPinball and as the prefab names Build gives to
// PinballGameMg. Both uses must go through the constants to stay equal.
constexpr const char* kBallTemplate = "Prefabs/PinballGame/Ball";
constexpr const char* kRowTemplate = "Prefabs/PinballGame/RowBox";
constexpr const char* kNumBoxTemplate = "Prefabs/PinballGame/NumBox";
constexpr const char* kAddBoxTemplate = "Prefabs/PinballGame/AddBox";

Node* Container(Node* parent, const std::string& name) {
  Node* n = Node::Create(name, parent);
  // The container has the size of the playfield and keeps its parent's origin, so a local position
  // inside it is also a field position.
  n->SetSize({2 * kTuning.fieldHalfWidth, 2 * kTuning.fieldHalfHeight});
  return n;
}

// The solid physics material of everything a ball meets: no friction, no loss.
void Bouncy(eng::Collider* c) {
  c->friction = 0;
  c->bounciness = 1;
}

Node* BuildBall(Node* parent) {
  const float r = kTuning.ballRadius;
  Node* n = Node::Create("ball", parent);
  n->SetSize({2 * r, 2 * r});
  auto* rb = n->AddComponent<eng::Rigidbody>();
  // Without gravity or friction, and with full bounce, a ball keeps its speed between strikes and
  // flies straight.
  rb->SetGravityScale(0);
  rb->SetFixedRotation(true);
  // Bullet mode sweeps the ball along its path in each physics step, so that a fast one does not
  // jump through a box or wall.
  rb->SetBullet(true);
  Bouncy(n->AddComponent<eng::CircleCollider>(r));
  auto* trail = n->AddComponent<dp::Trail>();
  trail->maxPoints = kTuning.trailPoints;
  trail->bands = {dp::Trail::Band::Fading(1.6f * r, 0.32f * r, eng::Color(1, 1, 1, 0.55f))};
  auto* img = n->AddComponent<eng::Image>();
  // One template serves both colours: the ball is built red, and BallMg holds the name of the blue
  // picture.
  img->SetPicture(kBallRedPicture);
  img->SetRaycastTarget(false);
  auto* mg = n->AddComponent<BallMg>();
  mg->ballRt = n;
  mg->rb2D = rb;
  mg->img = img;
  mg->sprBlue = kBallBluePicture;
  return n;
}

Node* BuildRow(Node* parent) {
  Node* n = Node::Create("rowBox", parent);
  // A row starts empty, as wide as all columns together; its boxes come from their own templates.
  // The canvas group lets the row's opacity be set as one.
  n->SetSize({kTuning.columnStep * float(kTuning.columnCount), kTuning.rowStep});
  auto* mg = n->AddComponent<RowBoxMg>();
  mg->rowBoxRt = n;
  mg->canvasGroup = n->AddComponent<eng::CanvasGroup>();
  return n;
}

Node* BuildNumBox(Node* parent) {
  const float s = kTuning.boxSize;
  Node* n = Node::Create("numBox", parent);
  n->SetSize({s, s});
  // The collider sits on the outer node and the picture on the child "Skin", so the skin can be
  // moved or scaled without changing what balls hit.
  Bouncy(n->AddComponent<eng::BoxCollider>(Vec2{s, s}));
  eng::Image* skin = eng::PictureNode("Skin", n, kBoxRedPicture).Size({s, s}).image();
  eng::Text* text = dp::GameChrome::Label(skin->node(), "numTxt", "0", {0, 2}, {s - 8, s * 0.7f}, 54, eng::Color::White());
  text->SetBold(true);
  text->SetOutline(4, eng::Color(0, 0, 0, 0.3f));
  auto* mg = n->AddComponent<NumBoxMg>();
  mg->numTxt = text;
  mg->bgImg = skin;
  mg->skinRt = skin->node();
  mg->redSpr = kBoxRedPicture;
  mg->blueSpr = kBoxBluePicture;
  return n;
}

Node* BuildAddBox(Node* parent) {
  const float r = kTuning.addBoxRadius;
  Node* n = Node::Create("addBox", parent);
  n->SetSize({2 * r, 2 * r});
  Bouncy(n->AddComponent<eng::CircleCollider>(r));
  eng::Image* skin = eng::PictureNode("Skin", n, kAddBoxPicture).Size({2 * r, 2 * r}).image();
  eng::Text* text = dp::GameChrome::Label(skin->node(), "numTxt", "+0", {0, 0}, {2 * r, r}, 46, dp::Palette::Ink);
  text->SetBold(true);
  // The pulse swells the token by 8 percent and back without end, half a second each way. It
  // scales only the skin, so the collider on the outer node keeps its radius.
  eng::tween::Scale(skin->node(), 1.08f, 0.5f)->SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
  auto* mg = n->AddComponent<AddBoxMg>();
  mg->numTxt = text;
  return n;
}

void BuildWalls(Node* field) {
  const float W = kTuning.fieldHalfWidth, H = kTuning.fieldHalfHeight, t = kTuning.wallThickness;
  struct Wall {
    const char* name;
    Vec2 at, size;
  };
  // Each wall's centre lies half a thickness outside the field, which puts its inner face exactly
  // on the edge. With W = 500 and t = 40 the left wall is centred at -520 and spans -540 to -500.
  // The added thickness in the lengths makes walls overlap at the corners, leaving no gap for a
  // ball. They carry a collider but no picture.
  const Wall walls[] = {{"boxLeft", {-W - t / 2, 0}, {t, 2 * (H + t)}},
                        {"boxRight", {W + t / 2, 0}, {t, 2 * (H + t)}},
                        {"boxTop", {0, H + t / 2}, {2 * (W + t), t}},
                        {"boxBottom", {0, -H - t / 2}, {2 * (W + t), t}}};
  for (const Wall& w : walls) {
    Node* n = Node::Create(w.name, field);
    n->SetLocalPosition(w.at);
    n->SetSize(w.size);
    Bouncy(n->AddComponent<eng::BoxCollider>(w.size));
  }
}

std::string YourTurn() {
  auto& lang = Language::LanguageMg::Instance();
  // The order of the checks matters, as each pointer is tested before it is followed. Missing
  // language data or an empty text falls through to the English words.
  if (lang.LanguageData && lang.LanguageData->PublicString && !lang.LanguageData->PublicString->YOURTURN.empty())
    return lang.LanguageData->PublicString->YOURTURN;
  return "Your turn";
}

// The panel that slides into the middle band when a side's turn begins. The computer's shows
// its balls instead of words meant for a person.
Node* BuildPanel(Node* band, bool red, bool person, bool facesAcross) {
  Node* n = Node::Create(red ? "redBox" : "blueBox", band);
  n->SetSize({720, 190});
  // Red's panel rests below the middle of the band and blue's the same distance above it.
  n->SetLocalPosition({0, red ? -kTuning.panelRest : kTuning.panelRest});
  auto* img = n->AddComponent<eng::Image>();
  img->SetRoundRect(95);
  img->SetColor(red ? dp::Palette::RedDeep : dp::Palette::BlueDeep);
  img->SetOutline(10, eng::Color::White());
  img->SetShadow({0, -10}, 18, dp::Palette::Shadow);
  img->SetRaycastTarget(false);
  Node* face = Node::Create("Face", n);
  // Only the face is turned, for a player sitting at the opposite end; the panel's place and its
  // shadow stay as they are.
  if (facesAcross) face->SetLocalRotation(180);
  const char* ball = red ? kBallRedPicture : kBallBluePicture;
  if (person) {
    auto* label = dp::GameChrome::Label(face, "Text", YourTurn(), {50, 0}, {540, 150}, 70, eng::Color::White());
    label->SetBold(true);
    eng::PictureNode("Ball", face, ball).Size({70, 70}).AtLocal({-285, 0});
  } else {
    // Three balls at x = -120, 0 and 120, centred on the panel.
    for (int i = 0; i < 3; ++i) eng::PictureNode("Ball", face, ball).Size({80, 80}).AtLocal({-120 + 120 * float(i), 0});
  }
  return n;
}

line1Mg* BuildLine(Node* parent, const char* name, bool red) {
  Node* n = Node::Create(name, parent);
  // With the pivot at the middle of the lower edge, the line starts at its node's origin, and a
  // change of length or angle leaves that start in place.
  n->SetPivot({0.5f, 0});
  n->SetSize({kTuning.lineWidth, 400});
  auto* line = n->AddComponent<line1Mg>();
  line->lineRt = n;
  line->color = red ? dp::Palette::RedDeep : dp::Palette::BlueDeep;
  n->SetActive(false);
  return line;
}

ShootMg* BuildLauncher(Node* field, bool red, bool readsAcross) {
  auto& res = eng::Engine::Get().resources();
  const float H = kTuning.fieldHalfHeight, inset = kTuning.launcherInset;
  Node* n = Node::Create(red ? "ShootRed" : "ShootBlue", field);
  n->SetSize({2 * kTuning.fieldHalfWidth, 2 * inset});
  // Each launcher is centred one inset away from its end wall. With H = 800 and inset = 100, red
  // stands at y = -700 and blue at 700.
  n->SetLocalPosition({0, red ? -H + inset : H - inset});
  // Blue's launcher is turned half round, so local up points into the field on both sides and the
  // parts below need no separate positions for blue.
  if (!red) n->SetLocalRotation(180);
  eng::PictureNode("Base", n, red ? kBaseRedPicture : kBaseBluePicture).Size({150, 150});

  // Aiming lines, barrel and waiting ball all hang under the muzzle node, so one rotation of it
  // turns them together, while base and count stay still.
  Node* muzzle = Node::Create("Muzzle", n);
  Node* direction = Node::Create("DirectionBox", muzzle);
  line1Mg* line1 = BuildLine(direction, "Line1", red);
  line1Mg* line2 = BuildLine(direction, "Line2", red);
  eng::Image* barrel = eng::PictureNode("Barrel", muzzle, red ? kBarrelRedPicture : kBarrelBluePicture)
      .Size({58, kTuning.barrelLength}).image();
  // The barrel turns about its lower end, at the centre of the base; the waiting ball sits one
  // barrel length up, at its tip.
  barrel->node()->SetPivot({0.5f, 0});
  const float r = kTuning.ballRadius;
  eng::Image* ball = eng::PictureNode("Ball", muzzle, red ? kBallRedPicture : kBallBluePicture)
      .Size({2 * r, 2 * r}).image();
  ball->node()->SetLocalPosition({0, kTuning.barrelLength});

  Node* pill = Node::Create("BulletBox", n);
  pill->SetSize({170, 86});
  pill->SetLocalPosition({230, -8});
  // Blue's launcher is already turned by 180 degrees. Turning the count by another 180 makes it
  // upright for the person at red's end.
  if (readsAcross) pill->SetLocalRotation(180);
  auto* pillImg = pill->AddComponent<eng::Image>();
  pillImg->SetRoundRect(43);
  pillImg->SetColor(eng::Color::White());
  pillImg->SetOutline(6, red ? dp::Palette::Red : dp::Palette::Blue);
  pillImg->SetRaycastTarget(false);
  auto* count = dp::GameChrome::Label(pill, "bulletTxt", "\u00d70", {0, 0}, {160, 76}, 54,
                                      red ? dp::Palette::RedDeep : dp::Palette::BlueDeep);
  count->SetBold(true);

  auto* mg = n->AddComponent<ShootMg>();
  mg->isRed = red;
  mg->cellBoxRt = field;
  mg->shootRt = n;
  mg->muzzleRt = muzzle;
  mg->ballRt = ball->node();
  mg->bulletTxt = count;
  mg->directionBoxRt = direction;
  mg->mLineMg = line1;
  mg->mLineMg2 = line2;
  mg->shootClip = res.LoadClip(kClipShoot);
  mg->audioSource = n->AddComponent<eng::AudioSource>();
  // Launchers start hidden, so neither side shows one until its node is activated.
  n->SetActive(false);
  return mg;
}

Node* Build(Node* parent) {
  const bool vsAi = dp::GameMg::Instance().VsAI();
  auto& res = eng::Engine::Get().resources();
  const auto& t = kTuning;
  Node* root = Node::Create("PinballGame", parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);
  auto scores = dp::GameChrome::ScoreBadges(root, t.scoreBadgeDistance, !vsAi);

  const Vec2 inner{2 * t.fieldHalfWidth, 2 * t.fieldHalfHeight};
  Node* field = Node::Create("cellBox", root);
  // The frame is added on all four sides of the playfield, so the frame picture, drawn at this
  // full size, surrounds the floor instead of covering its edge.
  field->SetSize(inner + Vec2{2 * t.frameWidth, 2 * t.frameWidth});
  field->SetLocalScale(t.fieldScale);
  field->AddComponent<eng::RectMask>();
  eng::Image* bg = eng::PictureNode("bgImg", field, kFieldPicture).Size(inner).image();
  bg->SetColor(t.startColor);
  eng::PictureNode("Frame", field, kFramePicture).Size(field->size());
  BuildWalls(field);
  Node* rows = Container(field, "Rows");
  Node* effects = Container(field, "Effects");
  Node* balls = Container(field, "Balls");
  Node* band = Node::Create("TurnBand", field);
  band->SetSize({inner.x, 2 * t.turnBandHalf});
  // The band's own mask cuts the panels off outside the middle strip, which lets them slide in and
  // out of view there.
  band->AddComponent<eng::RectMask>();
  Node* redPanel = BuildPanel(band, true, true, false);
  // Against the computer blue's panel shows balls and is not turned. With two people it shows the
  // words, turned towards the player at the far end.
  Node* bluePanel = BuildPanel(band, false, !vsAi, !vsAi);
  ShootMg* shootRed = BuildLauncher(field, true, false);
  // The count is turned back only against the computer, when a single person reads both sides;
  // with two people it keeps facing blue's player.
  ShootMg* shootBlue = BuildLauncher(field, false, vsAi);

  // The component is attached first and filled afterwards, so its fields are still empty while
  // AddComponent runs. A node added to the tree above reaches the game only if it is also assigned
  // here.
  auto* mg = root->AddComponent<PinballGameMg>();
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  mg->ballPrefab = kBallTemplate;
  mg->rowPrefab = kRowTemplate;
  mg->numBoxPrefab = kNumBoxTemplate;
  mg->addBoxPrefab = kAddBoxTemplate;
  mg->cellBoxRt = field;
  mg->bgImg = bg;
  mg->redBoxRt = redPanel;
  mg->blueBoxRt = bluePanel;
  mg->rowsRt = rows;
  mg->ballsRt = balls;
  mg->effectsRt = effects;
  mg->mShootMgRed = shootRed;
  mg->mShootMgBlue = shootBlue;
  mg->audioClipHit = res.LoadClip(kClipHit);
  mg->audioClipRemove = res.LoadClip(kClipRemove);
  mg->audioSource = root->AddComponent<eng::AudioSource>();
  return root;
}
}  // namespace

// Pictures and clips are registered along with the templates because Build and BuildLauncher load
// their clips while they construct the tree.
void RegisterPinball(eng::Resources& r) {
  RegisterPictures(r);
  RegisterClips(r);
  r.RegisterTemplate(kBallTemplate, BuildBall);
  r.RegisterTemplate(kRowTemplate, BuildRow);
  r.RegisterTemplate(kNumBoxTemplate, BuildNumBox);
  r.RegisterTemplate(kAddBoxTemplate, BuildAddBox);
  r.RegisterTemplate(kTemplate, Build);
}

}  // namespace PinballGame
