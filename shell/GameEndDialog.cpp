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
#include "engine/ui/Text.h"
#include "lang/LanguageMg.h"
#include "shell/DialogFrame.h"
#include "shell/UIMg.h"
#include "shell/leafAniMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace dp {
namespace {
constexpr const char* kTemplate = "Dialogs/GameEnd";
constexpr const char* kLeaf = "GameAssets/Leaf";
constexpr const char* kTrophy = "GameAssets/Trophy";
const eng::Color kRedWinPanel(0.9529412f, 0.44705883f, 0.39607844f, 0.9f);
const eng::Color kBlueWinPanel(0.4627451f, 0.6901961f, 0.8901961f, 0.9f);
constexpr float kLeafSeconds = 1.6f;

void DrawLeaf(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  // A laurel branch: a curved stem with leaves alternating along it.
  const eng::Color leaf = Palette::Gold * tint, dark = eng::Color::Rgb255(214, 150, 20) * tint;
  std::vector<eng::Vec2> stem;
  for (int i = 0; i <= 10; ++i) {
    float t = float(i) / 10;
    stem.push_back(min + eng::Vec2{size.x * (0.75f - 0.45f * std::sin(t * 2.2f)), size.y * (0.05f + 0.9f * t)});
  }
  d.Polyline(stem, size.x * 0.05f, dark);
  for (int i = 1; i < 10; ++i) {
    eng::Vec2 p = stem[size_t(i)];
    float side = (i % 2 ? -1.f : 1.f);
    d.Ellipse(p + eng::Vec2{side * size.x * 0.14f, size.y * 0.02f}, {size.x * 0.14f, size.y * 0.045f}, i % 3 ? leaf : dark);
  }
}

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

eng::AnimState LeafState(float side) {
  eng::AnimState s;
  s.name = "leaf";
  s.duration = kLeafSeconds;
  s.apply = [side](eng::Node* n, float t) {
    float grow = std::min(1.f, t / 0.4f);
    n->SetLocalScale(eng::Vec2{side, 1} * (0.6f + 0.4f * grow));
    n->SetLocalRotation(side * 10 * std::sin(t * 7.f) * (1 - t / kLeafSeconds));
  };
  s.events = {{kLeafSeconds, "PlayEnd"}};
  return s;
}

eng::Animator* Leaf(eng::Node* parent, const char* name, float x, float side) {
  eng::Node* n = eng::Node::Create(name, parent);
  n->SetSize({220, 420});
  n->SetAnchoredPosition({x, 10});
  auto* img = n->AddComponent<eng::Image>();
  img->SetPicture(kLeaf);
  img->SetRaycastTarget(false);
  auto* anim = n->AddComponent<eng::Animator>();
  anim->AddState(LeafState(side));
  return anim;
}

eng::Node* Build(eng::Node* parent) {
  eng::Node* root = DialogFrame::Root(parent, "GameEnd");
  auto* view = root->AddComponent<GameEndDialog>();
  view->IsOpenAni = true;

  eng::Node* box = eng::Node::Create("ShowBox", root);
  box->SetSize({900, 700});
  view->ShowBox = box;
  eng::Node* panel = eng::Node::Create("PanleBg", box);
  panel->Stretch();
  view->PanleBg = panel->AddComponent<eng::Image>();
  view->PanleBg->SetRoundRect(70);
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
  view->LeafAniL->node()->AddComponent<leafAniMg>();

  view->UserTxt = GameChrome::Label(box, "UserTxt", "RED WIN", {0, -200}, {820, 170}, 110, eng::Color::White());
  view->UserTxt->SetBold(true);
  view->UserTxt->SetOutline(6, Palette::Shadow);
  view->audioSource = root->AddComponent<eng::AudioSource>();
  view->audioSource->clip = eng::Engine::Get().resources().LoadClip("Sound/win");
  return root;
}
}  // namespace

void GameEndDialog::RegisterTemplate(eng::Resources& r) {
  r.RegisterPicture(kLeaf, DrawLeaf);
  r.RegisterPicture(kTrophy, DrawTrophy);
  r.RegisterTemplate(kTemplate, Build);
}

void GameEndDialog::InitData() {
  auto& lang = Language::LanguageMg::Instance();
  if (lang.LanguageData) langData = lang.LanguageData->PublicString;
  if (OpenData && OpenData->GameEnd && !OpenData->GameEnd->RedWin) WinRole = EPkRole::BLUE;
  if (ShowBox) ShowBox->SetLocalRotation(GameMg::Instance().PkType == EPKType::AI ? -90.f : 0.f);
  auto& match = MatchMg::Instance();
  if (WinRole == EPkRole::BLUE) ++match.GradeBlue;
  else ++match.GradeRed;
  counted_ = true;
}

void GameEndDialog::PlaySound() {
  if (audioSource) audioSource->Play();
}

void GameEndDialog::InitView() {
  PlaySound();
  const bool blue = WinRole == EPkRole::BLUE;
  std::string words = langData ? (blue ? langData->user_BLUE : langData->user_RED) : "";
  if (words.empty()) words = blue ? "BLUE WIN" : "RED WIN";
  if (UserTxt) UserTxt->SetText(words);
  if (PanleBg) PanleBg->SetColor(blue ? kBlueWinPanel : kRedWinPanel);
  for (auto* anim : {LeafAniL.get(), LeafAniR.get()})
    if (anim) anim->Play("leaf");
  if (LeafAniL) {
    if (auto* leaf = LeafAniL->node()->GetComponent<leafAniMg>()) {
      LeafAniL->onEvent.Add([leaf](const std::string& e) { if (e == "PlayEnd") leaf->PlayEnd(); });
      leaf->Callback.Add([this] { StartRoutine(Leave()); });
    }
  }
}

eng::Routine GameEndDialog::Leave() {
  co_await eng::WaitSeconds{0.5f};
  const bool blue = WinRole == EPkRole::BLUE;
  Close();
  if (GameMg::Instance().IsMatchMode) MatchMg::Instance().UpdateMatch(blue ? EMatchState::Blue : EMatchState::Red);
  else if (auto* ui = UIMg::Instance()) ui->OpenDialog(ActivityUrls::GameHome, true);
}

void GameEndDialog::OnDisable() {
  ViewBase::OnDisable();
  if (!counted_) return;  // never set up (closed while popping in): nothing to follow up
  AdsMg::Instance().IsTriggerInterstitialAd();
  if (auto* host = GameBoxMg::Instance()) host->OnScore();
}

}  // namespace dp
