/*
 * Shows who won a tournament and offers the way home or a new round. Build lays out both glows,
 * the red portrait, the two side counts and the slot markers; InitData then reads the slot states
 * from MatchMg and keeps only what fits the winner. The side counts and the markers are components
 * of their own that read MatchMg in their Start, so InitData does not pass them anything.
 */
#include "shell/PkEndDialog.h"

#include "core/MatchMg.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "shell/DialogFrame.h"
#include "shell/MatchInfoList.h"
#include "shell/PkResultRole.h"
#include "shell/UIMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace dp {
namespace {
// The winner's portrait stands above one row that reads "0   3/5   3": red's count, the
// winner's share of the five games and blue's count, each count wearing the crown when it leads.
// The row sits under the portrait and its crowns beside it, so nothing covers the face.
constexpr eng::Vec2 kRoleAt{0, 330};
constexpr float kCountY = -20, kCountX = 330;

// A soft disc of 500 behind the 400 portrait, swelling to 1.08 and back without end. Build makes
// one for each side at the same place, and InitData leaves only the winner's active.
eng::Node* Glow(eng::Node* box, const char* name, eng::Color c) {
  auto* img = eng::UiBuild::MakeImage(name, box, kRoleAt, {500, 500}, c.WithAlpha(0.35f));
  img->SetEllipse();
  img->SetRaycastTarget(false);
  eng::tween::Scale(img->node(), 1.08f, 0.8f)->SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
  return img->node();
}

// PkResultRole reads IsRed, numTxt and WinIcoGo in its Start, so all three have to be set here
// before it starts. The crown is made for both sides; that Start hides it unless the side leads.
void SideCount(eng::Node* box, const char* name, bool red, float x) {
  eng::Node* n = eng::UiBuild::MakeNode(name, box, {x, kCountY}, {200, 160});
  auto* role = n->AddComponent<PkResultRole>();
  role->IsRed = red;
  role->numTxt = GameChrome::Label(n, "numTxt", "0", {0, 0}, {200, 150}, 110, red ? Palette::Red : Palette::Blue);
  role->numTxt->SetBold(true);
  auto* crown = eng::UiBuild::MakeImage("WinIcoGo", n, {0, 110}, {90, 90}, Palette::Gold);
  crown->SetPolygon({{-45, -30}, {45, -30}, {45, 20}, {22, -2}, {0, 36}, {-22, -2}, {-45, 20}});
  crown->SetRaycastTarget(false);
  role->WinIcoGo = crown->node();
}

eng::Node* Build(eng::Node* parent) {
  using namespace DialogFrame;
  eng::Node* root = Root(parent, "PkEndResult");
  auto* view = root->AddComponent<PkEndDialog>();
  view->IsOpenAni = true;
  eng::Node* box = Panel(root, {960, 1560});
  const auto* t = Texts();
  const auto* pk = t && t->PkEndDialog ? &*t->PkEndDialog : nullptr;
  GameChrome::Label(box, "Title", Or(pk ? pk->titleTxt : "", "CHAMPION"), {0, 660}, {860, 120}, 80, Palette::Ink)
      ->SetBold(true);
  view->redLigth = Glow(box, "redLigth", Palette::Red);
  view->blueLigth = Glow(box, "blueLigth", Palette::Blue);
  view->RoleGo = eng::UiBuild::MakeImage("RoleGo", box, kRoleAt, {400, 400});
  // Red is the default portrait, which is why InitData changes the picture only when blue has won.
  view->RoleGo->SetPicture("Home/RedRole");
  view->RoleGo->SetRaycastTarget(false);
  view->GardeTxt = GameChrome::Label(box, "GardeTxt", "", {0, kCountY}, {300, 130}, 96, Palette::Ink);
  view->GardeTxt->SetBold(true);
  SideCount(box, "RedResult", true, -kCountX);
  SideCount(box, "BlueResult", false, kCountX);
  eng::UiBuild::MakeNode("MatchInfoList", box, {0, -290}, {800, 140})->AddComponent<MatchInfoList>();
  view->BtnHomeGo = ActionButton(box, "BtnHomeGo", {-210, -600}, {380, 150}, Palette::Ink.WithAlpha(0.15f),
                                 Or(pk ? pk->btnMent : "", "HOME"), Palette::Ink);
  view->BtnAginGo = ActionButton(box, "BtnAginGo", {210, -600}, {380, 150}, Palette::Gold,
                                 Or(pk ? pk->btnAgin : "", "AGAIN"), Palette::Ink);
  Focus(root, {view->BtnHomeGo.get(), view->BtnAginGo.get()}, view->BtnAginGo.get(), view->BtnHomeGo.get());
  return root;
}
}  // namespace

void PkEndDialog::RegisterTemplate(eng::Resources& r) { r.RegisterTemplate("Dialogs/PkEndResult", Build); }

// Three red slots out of five decide for red; anything less is shown as a blue win. With red 2 and
// blue 3, winNum stays 2, the text reads "3/5", the blue glow is lit and the portrait changes.
void PkEndDialog::InitData() {
  auto& m = MatchMg::Instance();
  winNum = m.Count(EMatchState::Red);
  const bool red = winNum >= 3;
  isRedWin = red;
  // The share belongs to the winner, whereas winNum holds red's count in either case.
  int shown = red ? winNum : m.Count(EMatchState::Blue);
  if (GardeTxt) GardeTxt->SetText(std::to_string(shown) + "/" + std::to_string(MatchMg::MATCHNUM));
  if (redLigth) redLigth->SetActive(red);
  if (blueLigth) blueLigth->SetActive(!red);
  if (!red && RoleGo) RoleGo->SetPicture("Home/role_enemy2");
}

void PkEndDialog::InitView() {
  buttons_.Add(BtnHomeGo.get(), [] {
    if (auto* ui = UIMg::Instance()) ui->OpenDialog(ActivityUrls::GameHome, true);
  });
  buttons_.Add(BtnAginGo.get(), [this] {
    // The old result is closed before MatchPk starts the next tournament.
    Close();
    MatchMg::Instance().MatchPk();
  });
}

}  // namespace dp
