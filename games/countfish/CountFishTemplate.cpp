/*
 * Builds the node trees for the game and for a single fish, and registers both builders as
 * templates. BuildGame stacks backdrop, pond, rim, counter boxes and score badges, then hands the
 * parts to a FishGameMg on the root, which later instantiates fish into the pond by the prefab
 * key. BuildBox does the same wiring for a CountFishCoutBoxMg. The order in which sibling nodes
 * are created decides what is drawn on top.
 */
#include "games/countfish/CountFishTemplate.h"

#include <cmath>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "games/countfish/CountFishArt.h"
#include "games/countfish/CountFishCoutBoxMg.h"
#include "games/countfish/CountFishSounds.h"
#include "games/countfish/FishGameMg.h"
#include "games/countfish/FishMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace CountFish {
namespace {
// Used both to register the fish and to tell FishGameMg what to instantiate, so the two can't
// drift apart.
constexpr const char* kFishPrefab = "Prefabs/CountFishGame/Fish";

// Where things sit on the canvas, from its centre.
struct Layout {
  eng::Vec2 pondSize{1060, 1480};
  // The pond ends 740 from the centre and a box spans 765 to 1005, which leaves a gap of 25.
  float boxY = 885;
  eng::Vec2 boxSize{1000, 240};
  // Counting up is what a player does most, so plus is the biggest target and minus, the
  // correction, a smaller one; together they fill the box for fingers on a phone.
  eng::Vec2 addAt{280, 0}, addSize{400, 200};
  eng::Vec2 loseAt{-350, 0}, loseSize{260, 200};
  // Across the box, minus spans -480 to -220, the number -205 to 65 and plus 80 to 480. That
  // leaves gaps of 15 and a margin of 20 at both ends, so widening one part means moving the
  // others.
  eng::Vec2 numberAt{-70, 0}, numberSize{270, 200};
  float scoreY = 1098;
  eng::Vec2 fishSize{118, 168};
  float tailSwing = 9;   ///< degrees of the "move" wiggle
  float tailBeat = 0.55f;  ///< seconds per beat at the gathering speed
};
constexpr Layout kLayout;

eng::Image* Panel(eng::Node* n, eng::Color c, float radius) {
  auto* img = n->AddComponent<eng::Image>();
  img->SetRoundRect(radius);
  img->SetColor(c);
  // Panels are decoration and must not catch presses meant for the buttons.
  img->SetRaycastTarget(false);
  return img;
}

eng::Node* BuildFish(eng::Node* parent) {
  eng::Node* fish = eng::Node::Create("Fish", parent);
  fish->SetSize(kLayout.fishSize);
  // The picture and its wiggle live on an inner node, while FishMg gets the outer one as fishRt,
  // so the tail beat does not overwrite the rotation of the fish itself.
  eng::Node* body = eng::Node::Create("Body", fish);
  body->Stretch();
  auto* img = body->AddComponent<eng::Image>();
  img->SetPicture(Art::kFish1);
  img->SetRaycastTarget(false);
  auto* animator = body->AddComponent<eng::Animator>();
  eng::AnimState move;
  move.name = "move";
  move.duration = kLayout.tailBeat;
  move.loop = true;
  move.apply = [](eng::Node* n, float s) {
    // One duration is one full turn of the phase, so rotation and scale are back at their starting
    // values when the loop restarts. A quarter of the way through, the body is turned the full 9
    // degrees; the width peaks earlier, at an eighth, with 1.04.
    const float phase = 2 * eng::kPi * s / kLayout.tailBeat;
    n->SetLocalRotation(kLayout.tailSwing * std::sin(phase));
    n->SetLocalScale({1 + 0.04f * std::sin(2 * phase), 1});
  };
  animator->AddState(std::move(move));
  auto* mg = fish->AddComponent<FishMg>();
  mg->animator = animator;
  mg->fishRt = fish;
  mg->fishSprRd = img;
  // Same order as the values of ECountFishType: Fish1 is 0 and Fish2 is 1.
  mg->fishSprList = {Art::kFish1, Art::kFish2};
  // A new fish starts inactive, the state by which FishGameMg recognises one that is free.
  fish->SetActive(false);
  return fish;
}

eng::Button* PillButton(eng::Node* box, const char* name, eng::Vec2 at, eng::Vec2 size, bool red, const char* icon) {
  eng::Node* n = eng::Node::Create(name, box);
  n->SetSize(size);
  n->SetAnchoredPosition(at);
  auto* img = n->AddComponent<eng::Image>();
  // Half the height as radius makes the ends full half-circles.
  img->SetRoundRect(size.y / 2);
  img->SetColor(red ? dp::Palette::Red : dp::Palette::Blue);
  img->SetOutline(8, eng::Color::White());
  img->SetShadow({0, -8}, 14, dp::Palette::Shadow);
  eng::Node* mark = eng::Node::Create("Icon", n);
  mark->Stretch();
  auto* markImg = mark->AddComponent<eng::Image>();
  markImg->SetPicture(icon);
  // The icon covers the whole button, so it has to let presses through to the image beneath.
  markImg->SetRaycastTarget(false);
  return n->AddComponent<eng::Button>();
}

void BuildBox(eng::Node* root, bool red, bool facesAcross, const eng::AudioClip* tap) {
  eng::Node* box = eng::Node::Create(red ? "CountBoxRed" : "CountBoxBlue", root);
  box->SetSize(kLayout.boxSize);
  box->SetAnchoredPosition({0, red ? -kLayout.boxY : kLayout.boxY});
  // Turns the box with everything in it towards a person sitting opposite; the parts keep their
  // places within the box, so plus stays on that person's right.
  if (facesAcross) box->SetLocalRotation(180);
  auto* panel = Panel(box, dp::Palette::Paper, 110);
  panel->SetOutline(10, red ? dp::Palette::RedDeep : dp::Palette::BlueDeep);
  panel->SetShadow({0, -14}, 24, dp::Palette::Shadow);

  // Start reads IsRed and hooks up the buttons, so these fields must be filled in before it runs.
  auto* mg = box->AddComponent<CountFishCoutBoxMg>();
  mg->IsRed = red;
  mg->audioSource = box->AddComponent<eng::AudioSource>();
  mg->tapClip = tap;
  mg->btnLose = PillButton(box, "btnLose", kLayout.loseAt, kLayout.loseSize, red, Art::kMinus);
  mg->btnAdd = PillButton(box, "btnAdd", kLayout.addAt, kLayout.addSize, red, Art::kAddFish);

  eng::Node* well = eng::Node::Create("NumBg", box);
  well->SetSize(kLayout.numberSize);
  well->SetAnchoredPosition(kLayout.numberAt);
  Panel(well, dp::Palette::Ink.WithAlpha(0.07f), 40);
  eng::Node* bar = eng::Node::Create("NumMask", well);
  // Anchored and pivoted at the bottom centre, the bar grows upwards when its height is set. The
  // counter raises it from 0 to confirmImgHeight, 200, which equals the height of numberSize;
  // change one and the other must follow.
  bar->SetAnchors({0.5f, 0}, {0.5f, 0});
  bar->SetPivot({0.5f, 0});
  bar->SetSize({kLayout.numberSize.x, 0});
  Panel(bar, (red ? dp::Palette::RedLight : dp::Palette::BlueLight).WithAlpha(0.7f), 40);
  mg->numMaskImgRt = bar;

  // Created after the bar, so the digits stay readable above it. The group sits on this outer
  // node, and the label inside takes part in its fade, scaling and shake.
  eng::Node* number = eng::Node::Create("NumText", well);
  number->SetSize(kLayout.numberSize);
  mg->numTextGroup = number->AddComponent<eng::CanvasGroup>();
  auto* text = dp::GameChrome::Label(number, "Text", "0", {0, 0}, kLayout.numberSize, 150, eng::Color::Black());
  text->SetBold(true);
  mg->numText = text;
  mg->numTextRt = number;
}

eng::Node* BuildGame(eng::Node* parent) {
  // Against another person both the blue box and the badges are laid out for two; against the
  // computer the blue box stays upright for the one player.
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  auto& res = eng::Engine::Get().resources();
  eng::Node* root = eng::Node::Create("CountFishGame", parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);

  eng::Node* pond = eng::Node::Create("Pond", root);
  pond->SetSize(kLayout.pondSize);
  auto* water = pond->AddComponent<eng::Image>();
  water->SetPicture(Art::kPond);
  water->SetRaycastTarget(false);
  // Clips the fish to the pond. They enter at x = 800 while the pond ends at 530, so they are
  // hidden until they swim in.
  pond->AddComponent<eng::RectMask>();
  // The rim comes after the pond, so the fish swim in and out under it.
  eng::Node* rim = eng::Node::Create("PondRim", root);
  rim->SetSize(kLayout.pondSize);
  auto* rimImg = rim->AddComponent<eng::Image>();
  rimImg->SetPicture(Art::kPondRim);
  rimImg->SetRaycastTarget(false);

  const eng::AudioClip* tap = res.LoadClip(Sounds::kTap);
  BuildBox(root, true, false, tap);
  BuildBox(root, false, twoPlayers, tap);
  auto scores = dp::GameChrome::ScoreBadges(root, kLayout.scoreY, twoPlayers);

  auto* music = root->AddComponent<eng::AudioSource>();
  // The clip is just assigned here; FishGameMg::GameStart sets it looping and plays it.
  music->clip = res.LoadClip(Sounds::kMusic);
  music->volume = 0.6f;
  auto* mg = root->AddComponent<FishGameMg>();
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  mg->audioSource = music;
  mg->audioClipTrue = res.LoadClip(Sounds::kTrue);
  mg->audioClipFalse = res.LoadClip(Sounds::kFalse);
  mg->fishBoxPrefab = kFishPrefab;
  // Fish become children of the pond, which puts them inside its mask and below the rim.
  mg->gameBox = pond;
  return root;
}
}  // namespace

void RegisterTemplates(eng::Resources& r) {
  r.RegisterTemplate(kFishPrefab, BuildFish);
  r.RegisterTemplate("GamePrefabs/CountFishGame", BuildGame);
}

}  // namespace CountFish
