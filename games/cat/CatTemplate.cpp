/*
 * Builds the game's node trees in code and registers them as two templates, the whole game and a
 * single fish. Building the game makes both halves, each with a river, a box for fish and a cat,
 * then the score badges and clocks, and last wires these into a CatGameMg on the root. The manager
 * gets the fish only as a template name. Both sides use the same layout numbers, because blue's
 * half is turned as a whole.
 */
#include "games/cat/CatTemplate.h"

#include <cmath>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "games/cat/CatBoxMg.h"
#include "games/cat/CatFushBoxMg.h"
#include "games/cat/CatGameMg.h"
#include "games/cat/CatPictures.h"
#include "games/cat/CatSounds.h"
#include "games/cat/CatTuning.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace CatGame {
namespace {
constexpr const char* kFushPrefab = "Prefabs/CatGame/fushBox";
constexpr float kMouthPivot = 0.86f;  ///< where the mouth line crosses the cat's picture

// The anchor serves as the pivot too, so a piece stays fixed to its end of the fish: tail and body
// keep their distance from the top, the head from the bottom, whatever the fish's length.
eng::Node* Part(const char* name, eng::Node* fish, const char* picture, eng::Vec2 anchor, eng::Vec2 at, float height) {
  eng::Node* n = eng::PictureNode(name, fish, picture).Size({kTuning.fushWidth, height}).node();
  n->SetAnchors(anchor, anchor);
  n->SetPivot(anchor);
  n->SetAnchoredPosition(at);
  return n;
}

// A fish hangs from its top: the tail up there, the body below it, the head at the bottom.
eng::Node* BuildFush(eng::Node* parent) {
  eng::Node* n = eng::Node::Create("fushBox", parent);
  n->SetAnchors({0.5f, 0}, {0.5f, 0});
  // With the pivot at the top, the node's position is the tail end, and a change of height moves
  // only the lower end.
  n->SetPivot({0.5f, 1});
  auto* fish = n->AddComponent<CatFushBoxMg>();
  fish->catFushBoxRt = n;
  // Half of fushEnd is 35, so the tail is 57 high and, raised by 18, reaches 39 below the top. The
  // body starts 33 below it, which leaves an overlap of 6 and no gap.
  const float end = kTuning.fushEnd / 2;
  fish->tailRt = Part("tail", n, Pictures::kFushTailRed, {0.5f, 1}, {0, 18}, end + 22);
  fish->bodyRt = Part("body", n, Pictures::kFushBodyRed, {0.5f, 1}, {0, -end + 2}, 100);
  fish->headRt = Part("head", n, Pictures::kFushHeadRed, {0.5f, 0}, {0, 0}, end + 12);
  fish->tailImg = fish->tailRt->GetComponent<eng::Image>();
  fish->bodyImg = fish->bodyRt->GetComponent<eng::Image>();
  fish->headImg = fish->headRt->GetComponent<eng::Image>();
  fish->sprListRed = {Pictures::kFushHeadRed, Pictures::kFushBodyRed, Pictures::kFushTailRed};
  fish->sprListBlue = {Pictures::kFushHeadBlue, Pictures::kFushBodyBlue, Pictures::kFushTailBlue};
  fish->box2d = n->AddComponent<eng::BoxCollider>();
  fish->SetHeight(kTuning.fushHeight.min);
  n->SetActive(false);
  return n;
}

// The cat, its pivot on the mouth line, with the eating trigger just under it.
CatBoxMg* BuildCat(eng::Node* box, bool red) {
  eng::Node* n = eng::Node::Create(red ? "CatRed" : "CatBlue", box);
  n->SetAnchors({0.5f, 0}, {0.5f, 0});
  n->SetPivot({0.5f, kMouthPivot});
  n->SetSize({kTuning.catWidth, kTuning.catHeight});
  n->SetAnchoredPosition({0, kTuning.mouthY});
  auto* head = n->AddComponent<eng::Image>();
  head->SetRaycastTarget(false);
  n->AddComponent<eng::Rigidbody>(eng::BodyType::Kinematic);
  auto* mouth = n->AddComponent<eng::BoxCollider>(eng::Vec2{kTuning.mouthWidth, kTuning.mouthDepth});
  // Centred 20 below the pivot and 40 deep, the trigger covers y 590 to 630 of the half.
  mouth->SetOffset({0, -kTuning.mouthDepth / 2});
  mouth->SetTrigger(true);
  auto* cat = n->AddComponent<CatBoxMg>();
  cat->catBoxRt = n;
  cat->parentRt = box;
  cat->isRed = red;
  cat->headImg = head;
  cat->headSprRed = Pictures::kHeadRed;
  cat->headSprBlue = Pictures::kHeadBlue;
  cat->headSprRedOpen = Pictures::kHeadRedOpen;
  cat->headSprBlueOpen = Pictures::kHeadBlueOpen;
  head->SetPicture(red ? Pictures::kHeadRed : Pictures::kHeadBlue);
  cat->aiMoveSpeed = kTuning.aiMoveSpeed;
  cat->audioSource = n->AddComponent<eng::AudioSource>();
  cat->audioSource->clip = eng::Engine::Get().resources().LoadClip(Sounds::kEat);
  return cat;
}

// A side's half: the river, the fish in it (clipped to the half) and the cat. Blue's half is
// turned round, so its fish fall towards blue's end of the screen. The fish swim under the
// cat, so a bitten fish disappears into its mouth.
eng::Node* BuildHalf(eng::Node* root, bool red) {
  eng::Node* half = eng::Node::Create(red ? "RedHalf" : "BlueHalf", root);
  // Blue hangs from the top edge by its bottom-centre pivot, and the half turn about that point
  // swings it down onto the screen. Its box point (100, 300) then lies 100 left of the middle and
  // 300 below the top.
  const eng::Vec2 edge{0.5f, red ? 0.f : 1.f};
  half->SetAnchors(edge, edge);
  half->SetPivot({0.5f, 0});
  half->SetSize({1125, kTuning.halfHeight});
  if (!red) half->SetLocalRotation(180);
  half->AddComponent<eng::RectMask>();
  eng::Node* river = eng::PictureNode("River", half, Pictures::kRiver).Size({kTuning.riverWidth, kTuning.halfHeight}).node();
  river->SetAnchors({0.5f, 0}, {0.5f, 0});
  river->SetPivot({0.5f, 0});
  river->SetAnchoredPosition({0, 0});
  eng::Node* box = eng::Node::Create(red ? "redBoxRt" : "blueBoxRt", half);
  box->SetAnchors({0.5f, 0}, {0.5f, 0});
  box->SetPivot({0.5f, 0});
  box->SetSize({1125, kTuning.halfHeight});
  box->SetAnchoredPosition({0, 0});
  // The cat joins the half after the fish box, which puts it above the fish. Box and half share
  // size and origin, so cat and fish positions can be compared directly.
  BuildCat(half, red);
  return box;
}

// The right hand of each player is the opposite side of the screen, so red's clock sits at x 330
// and blue's at -330. facesAcross turns the whole pill, text included, for a reader at the top
// end.
eng::Text* Clock(eng::Node* root, bool red, bool facesAcross) {
  eng::Node* pill = eng::PictureNode(red ? "ClockRed" : "ClockBlue", root, Pictures::kClock).Size({230, 110}).node();
  pill->SetAnchoredPosition({red ? kTuning.clockX : -kTuning.clockX, 0});
  if (facesAcross) pill->SetLocalRotation(180);
  eng::Text* text = dp::GameChrome::Label(pill, "timeTxt", "30", {28, 0}, {150, 100}, 72, dp::Palette::Ink);
  text->SetBold(true);
  return text;
}

eng::Node* Build(eng::Node* parent) {
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  auto& res = eng::Engine::Get().resources();
  eng::Node* root = eng::Node::Create(kGameName, parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);
  eng::Node* red = BuildHalf(root, true);
  eng::Node* blue = BuildHalf(root, false);
  auto scores = dp::GameChrome::ScoreBadgesAt(root, {-kTuning.scoreX, -kTuning.scoreY}, twoPlayers);

  auto* mg = root->AddComponent<CatGameMg>();
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  mg->redBoxRt = red;
  mg->blueBoxRt = blue;
  mg->timeTxt.push_back(Clock(root, true, false));
  // Against the computer timeTxt holds one clock, between two people two, with red's first.
  if (twoPlayers) mg->timeTxt.push_back(Clock(root, false, true));
  mg->fushPrefab = kFushPrefab;
  mg->audioSource = root->AddComponent<eng::AudioSource>();
  mg->audioSource->clip = res.LoadClip(Sounds::kMusic);
  mg->audioSource->loop = true;
  mg->audioSource->channel = eng::AudioChannel::Music;
  return root;
}

}  // namespace

void RegisterTemplate(eng::Resources& r) {
  // The same constant goes into the manager's fushPrefab, so the two names cannot drift apart.
  r.RegisterTemplate(kFushPrefab, BuildFush);
  r.RegisterTemplate(kTemplate, Build);
}

}  // namespace CatGame
