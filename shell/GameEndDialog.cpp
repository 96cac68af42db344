/*
 * Shows who won a minigame, then leads on to what follows. Build makes the hidden structure once
 * as a template; InitData takes the result and adds it to the match tally, and InitView fills in
 * words, colours and score and starts the leaves and confetti. The end of the left leaf's
 * animation leads through leafAniMg to Leave, which closes the card and goes to the match or the
 * home screen. OnDisable then handles the ad and the host's score step. InitData has to run before
 * InitView, which reads the fields it sets.
 */
#include "shell/GameEndDialog.h"

#include <cmath>

#include "ads/AdsMg.h"
#include "core/GameBoxMg.h"
#include "core/MatchMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "lang/LanguageMg.h"
#include "shell/DialogFrame.h"
#include "shell/UIMg.h"
#include "shell/leafAniMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/Sides.h"

namespace dp {
namespace {
constexpr const char* kTemplate = "Dialogs/GameEnd";
constexpr const char* kLeaf = "GameAssets/Leaf";
constexpr const char* kTrophy = "GameAssets/Trophy";
const eng::Color kRedWinPanel(0.9529412f, 0.44705883f, 0.39607844f, 0.9f);
const eng::Color kBlueWinPanel(0.4627451f, 0.6901961f, 0.8901961f, 0.9f);
// Used for the state's length, the fading of the sway and the time of the end event, so changing
// it keeps all three in step.
constexpr float kLeafSeconds = 1.6f;

void DrawLeaf(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  // A laurel branch: a curved stem with leaves alternating along it.
  const eng::Color leaf = Palette::Gold * tint, dark = eng::Color::Rgb255(214, 150, 20) * tint;
  std::vector<eng::Vec2> stem;
  for (int i = 0; i <= 10; ++i) {
    float t = float(i) / 10;
    // The sine bends the stem: x starts at 0.75 of the width, dips to about 0.30 near t = 0.7 and
    // returns to about 0.39 at the tip, while y climbs evenly from 0.05 to 0.95.
    stem.push_back(min + eng::Vec2{size.x * (0.75f - 0.45f * std::sin(t * 2.2f)), size.y * (0.05f + 0.9f * t)});
  }
  d.Polyline(stem, size.x * 0.05f, dark);
  // The end points carry no leaf. Odd steps put theirs on the left and even ones on the right;
  // steps 3, 6 and 9 are dark.
  for (int i = 1; i < 10; ++i) {
    eng::Vec2 p = stem[size_t(i)];
    float side = (i % 2 ? -1.f : 1.f);
    d.Ellipse(p + eng::Vec2{side * size.x * 0.14f, size.y * 0.02f}, {size.x * 0.14f, size.y * 0.045f}, i % 3 ? leaf : dark);
  }
}

// Painted from back to front: foot, stem and handles come first, so that the cup hides the inner
// part of each handle ring. The highlight takes only the alpha of the tint and stays white.
void DrawTrophy(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  const eng::Color gold = Palette::Gold * tint, deep = eng::Color::Rgb255(214, 150, 20) * tint;
  const float w = size.x, h = size.y;
  d.RoundRect(min + eng::Vec2{w * 0.25f, 0}, {w * 0.5f, h * 0.12f}, h * 0.03f, deep);
  d.Rect(min + eng::Vec2{w * 0.44f, h * 0.12f}, {w * 0.12f, h * 0.25f}, deep);
  d.Ring(min + eng::Vec2{w * 0.22f, h * 0.68f}, w * 0.14f, w * 0.05f, deep);
  d.Ring(min + eng::Vec2{w * 0.78f, h * 0.68f}, w * 0.14f, w * 0.05f, deep);
  d.Polygon({min + eng::Vec2{w * 0.2f, h}, min + eng::Vec2{w * 0.8f, h}, min + eng::Vec2{w * 0.62f, h * 0.38f},
             min + eng::Vec2{w * 0.38f, h * 0.38f}},
            gold);
  d.Circle(min + eng::Vec2{w * 0.5f, h * 0.72f}, w * 0.09f, eng::Color(1, 1, 1, 0.5f * tint.a));
}

// One leaf's motion, with side 1 or -1 mirroring both the picture and the sway so that a pair
// stays symmetrical.
eng::AnimState LeafState(float side) {
  eng::AnimState s;
  s.name = "leaf";
  s.duration = kLeafSeconds;
  s.apply = [side](eng::Node* n, float t) {
    // Growth takes the first 0.4 seconds: at t = 0.2 grow is 0.5 and the scale 0.8; from 0.4 on it
    // stays at full size.
    float grow = std::min(1.f, t / 0.4f);
    n->SetLocalScale(eng::Vec2{side, 1} * (0.6f + 0.4f * grow));
    // The sway starts with a reach of 10 degrees that shrinks steadily: 5 at 0.8 seconds and none
    // at the end, so the leaf comes to rest upright.
    n->SetLocalRotation(side * 10 * std::sin(t * 7.f) * (1 - t / kLeafSeconds));
  };
  // InitView listens for this exact name on the left leaf; without the event the card would not
  // move on to Leave.
  s.events = {{kLeafSeconds, "PlayEnd"}};
  return s;
}

eng::Animator* Leaf(eng::Node* parent, const char* name, float x, float side) {
  eng::Node* n = eng::Node::Create(name, parent);
  n->SetSize({220, 420});
  n->SetAnchoredPosition({x, 50});
  auto* img = n->AddComponent<eng::Image>();
  img->SetPicture(kLeaf);
  img->SetRaycastTarget(false);
  auto* anim = n->AddComponent<eng::Animator>();
  anim->AddState(LeafState(side));
  return anim;
}

// A burst of paper bits thrown up from behind the card, falling back through the screen.
eng::ParticleSystem* Confetti(eng::Node* parent, const char* name, eng::ParticleShape shape) {
  eng::Node* n = eng::Node::Create(name, parent);
  n->SetAnchoredPosition({0, 260});
  auto* p = n->AddComponent<eng::ParticleSystem>();
  p->SetRaycastTarget(false);
  auto& s = p->settings;
  // This is also the burst size: Celebrate emits all 70 for the winner's colour and half, 35, for
  // the gold.
  s.maxParticles = 70;
  s.loop = false;
  s.lifeMin = 1.6f;
  s.lifeMax = 2.4f;
  s.speedMin = 900;
  s.speedMax = 1700;
  s.directionDeg = 90;
  s.spreadDeg = 55;
  s.emitRadius = 160;
  s.gravity = {0, -1500};
  s.drag = 0.9f;
  s.sizeStart = 30;
  s.sizeEnd = 22;
  s.shape = shape;
  return p;
}

// The final score on a light strip, each side's number in its own colour.
void ScoreBar(eng::Node* box, GameEndDialog* view) {
  // The strip spans -410 to -300 inside the 900-high card, just below the winner's words, whose
  // box ends at -300.
  auto* bar = eng::UiBuild::MakeImage("ScoreBar", box, {0, -355}, {420, 110}, eng::Color(1, 1, 1, 0.92f));
  bar->SetRoundRect(55);
  bar->SetRaycastTarget(false);
  eng::Node* b = bar->node();
  view->RedScoreTxt = GameChrome::Label(b, "RedScoreTxt", "", {-110, 0}, {170, 100}, 84, Palette::RedDeep);
  view->BlueScoreTxt = GameChrome::Label(b, "BlueScoreTxt", "", {110, 0}, {170, 100}, 84, Palette::BlueDeep);
  GameChrome::Label(b, "Colon", ":", {0, 4}, {40, 100}, 84, Palette::Ink)->SetBold(true);
  view->RedScoreTxt->SetBold(true);
  view->BlueScoreTxt->SetBold(true);
}

eng::Node* Build(eng::Node* parent) {
  eng::Node* root = DialogFrame::Root(parent, "GameEnd");
  auto* view = root->AddComponent<GameEndDialog>();
  view->IsOpenAni = true;

  // Both bursts are made before the card, which puts them behind it.
  view->ConfettiWin = Confetti(root, "Confetti", eng::ParticleShape::Square);
  view->ConfettiGold = Confetti(root, "ConfettiGold", eng::ParticleShape::Star);
  eng::Node* box = eng::Node::Create("ShowBox", root);
  box->SetSize({900, 900});
  view->ShowBox = box;
  eng::Node* panel = eng::Node::Create("PanleBg", box);
  panel->Stretch();
  view->PanleBg = panel->AddComponent<eng::Image>();
  view->PanleBg->SetRoundRect(70);
  // A starting colour only; InitView sets the one for the winner.
  view->PanleBg->SetColor(kRedWinPanel);
  view->PanleBg->SetOutline(10, eng::Color(1, 1, 1, 0.95f));
  view->PanleBg->SetShadow({0, -20}, 36, Palette::Shadow);

  eng::Node* trophy = eng::Node::Create("LeafIco", box);
  trophy->SetSize({260, 260});
  trophy->SetAnchoredPosition({0, 90});
  view->LeafIco = trophy->AddComponent<eng::Image>();
  view->LeafIco->SetPicture(kTrophy);
  view->LeafIco->SetRaycastTarget(false);
  view->LeafAniL = Leaf(box, "LeafAniL", -230, 1);
  view->LeafAniR = Leaf(box, "LeafAniR", 230, -1);
  // Only the left leaf gets this component, so the pair's two end events lead to a single Leave.
  view->LeafAniL->node()->AddComponent<leafAniMg>();

  view->UserTxt = GameChrome::Label(box, "UserTxt", "", {0, -215}, {820, 170}, 110, eng::Color::White());
  view->UserTxt->SetBold(true);
  view->UserTxt->SetOutline(6, Palette::Shadow);
  // The same words turned round for the player across the device.
  view->UserTxtAcross = GameChrome::Label(box, "UserTxtAcross", "", {0, 360}, {820, 150}, 90, eng::Color::White());
  view->UserTxtAcross->SetBold(true);
  view->UserTxtAcross->SetOutline(6, Palette::Shadow);
  view->UserTxtAcross->node()->SetLocalRotation(180);
  ScoreBar(box, view);
  view->audioSource = root->AddComponent<eng::AudioSource>();
  view->audioSource->clip = eng::Engine::Get().resources().LoadClip("Sound/win");
  return root;
}
}  // namespace

// The pictures are registered under the same names that Build and Leaf ask for.
void GameEndDialog::RegisterTemplate(eng::Resources& r) {
  r.RegisterPicture(kLeaf, DrawLeaf);
  r.RegisterPicture(kTrophy, DrawTrophy);
  r.RegisterTemplate(kTemplate, Build);
}

void GameEndDialog::InitData() {
  auto& lang = Language::LanguageMg::Instance();
  if (lang.LanguageData) langData = lang.LanguageData->PublicString;
  // WinRole changes only when the result says red did not win; with no result it keeps the value
  // it had.
  if (OpenData && OpenData->GameEnd && !OpenData->GameEnd->RedWin) WinRole = EPkRole::BLUE;
  // Against the computer the whole card is turned a quarter; in a game for two it stays straight,
  // and the second text serves the other player.
  if (ShowBox) ShowBox->SetLocalRotation(GameMg::Instance().PkType == EPKType::AI ? -90.f : 0.f);
  if (OpenData && OpenData->GameEnd) {
    redScore_ = OpenData->GameEnd->RedScore;
    blueScore_ = OpenData->GameEnd->BlueScore;
  }
  auto& match = MatchMg::Instance();
  // Each call adds one win to the tally, so this must run once per finished game.
  if (WinRole == EPkRole::BLUE) ++match.GradeBlue;
  else ++match.GradeRed;
  // Tells OnDisable that a result was really taken in.
  counted_ = true;
}

void GameEndDialog::PlaySound() {
  if (audioSource) audioSource->Play();
}

// Fills the card from the fields InitData set. Missing language data and an empty translation both
// end in the English words.
void GameEndDialog::InitView() {
  PlaySound();
  const bool blue = WinRole == EPkRole::BLUE;
  std::string words = langData ? (blue ? langData->user_BLUE : langData->user_RED) : "";
  if (words.empty()) words = blue ? "BLUE WIN" : "RED WIN";
  if (UserTxt) UserTxt->SetText(words);
  // Across the device only in a game for two: against the computer one player reads the card.
  if (UserTxtAcross) {
    UserTxtAcross->SetText(words);
    UserTxtAcross->node()->SetActive(GameMg::Instance().PkType == EPKType::User);
  }
  if (PanleBg) PanleBg->SetColor(blue ? kBlueWinPanel : kRedWinPanel);
  ShowScore();
  // Celebrate takes "red won", hence the negation.
  Celebrate(!blue);
  for (auto* anim : {LeafAniL.get(), LeafAniR.get()})
    if (anim) anim->Play("leaf");
  if (LeafAniL) {
    // The chain is: end event, leafAniMg's PlayEnd, its Callback, then Leave started as a routine
    // on this view.
    if (auto* leaf = LeafAniL->node()->GetComponent<leafAniMg>()) {
      LeafAniL->onEvent.Add([leaf](const std::string& e) { if (e == "PlayEnd") leaf->PlayEnd(); });
      leaf->Callback.Add([this] { StartRoutine(Leave()); });
    }
  }
}

// One score is enough to show the strip; with both empty it is hidden as a whole through the
// label's parent, so the labels must stay direct children of the strip.
void GameEndDialog::ShowScore() {
  const bool shown = !redScore_.empty() || !blueScore_.empty();
  if (RedScoreTxt) {
    RedScoreTxt->SetText(redScore_);
    if (auto* bar = RedScoreTxt->node()->parent()) bar->SetActive(shown);
  }
  if (BlueScoreTxt) BlueScoreTxt->SetText(blueScore_);
}

// Each end colour is the start colour with alpha 0, so the bits fade out without changing hue.
// Colours are set before Emit so that the new bits use them.
void GameEndDialog::Celebrate(bool red) {
  if (ConfettiWin) {
    ConfettiWin->settings.colorStart = Sides::Light(red);
    ConfettiWin->settings.colorEnd = Sides::Light(red).WithAlpha(0);
    ConfettiWin->Emit(ConfettiWin->settings.maxParticles);
  }
  if (ConfettiGold) {
    ConfettiGold->settings.colorStart = Palette::Gold;
    ConfettiGold->settings.colorEnd = Palette::Gold.WithAlpha(0);
    ConfettiGold->Emit(ConfettiGold->settings.maxParticles / 2);
  }
}

eng::Routine GameEndDialog::Leave() {
  co_await eng::WaitSeconds{0.5f};
  // Copied before Close, so that what follows relies on this local and the singletons, not on the
  // closed view.
  const bool blue = WinRole == EPkRole::BLUE;
  Close();
  // In match mode the match decides what comes next; otherwise the home screen opens.
  if (GameMg::Instance().IsMatchMode) MatchMg::Instance().UpdateMatch(blue ? EMatchState::Blue : EMatchState::Red);
  else if (auto* ui = UIMg::Instance()) ui->OpenDialog(ActivityUrls::GameHome, true);
}

// The base class goes first, then the ad check, then the host's OnScore if a host still exists.
void GameEndDialog::OnDisable() {
  ViewBase::OnDisable();
  if (!counted_) return;  // never set up (closed while popping in): nothing to follow up
  AdsMg::Instance().IsTriggerInterstitialAd();
  if (auto* host = GameBoxMg::Instance()) host->OnScore();
}

}  // namespace dp
