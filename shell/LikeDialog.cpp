/*
 * Asks a yes-or-no question and sends a yes on to the star rating. Build creates the labels
 * without text, InitData fills them from the language data, and InitView wires the two buttons.
 * Only the no button stores today's day number here; after a yes, ScoreDialog stores it when a
 * star is picked.
 */
#include "shell/LikeDialog.h"

#include "catalog/LocalStorageUtil.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "shell/DialogFrame.h"
#include "shell/UIMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/PublicUtils.h"

namespace dp {
namespace {
eng::Node* Build(eng::Node* parent) {
  using namespace DialogFrame;
  eng::Node* root = Root(parent, "LikeView");
  auto* view = root->AddComponent<LikeDialog>();
  view->IsOpenAni = true;
  eng::Node* box = Panel(root, {900, 820});
  auto* heart = eng::UiBuild::MakeImage("Heart", box, {0, 230}, {220, 220});
  heart->SetPicture("Home/RedRole");
  heart->SetRaycastTarget(false);
  view->tipsTxt = GameChrome::Label(box, "tipsTxt", "", {0, 10}, {800, 160}, 56, Palette::Ink);
  view->tipsTxt->SetWrap(true);
  view->btnGo = ActionButton(box, "btnGo", {200, -250}, {360, 150}, Palette::Red, "");
  view->btnClose = ActionButton(box, "btnClose", {-200, -250}, {360, 150}, Palette::Ink.WithAlpha(0.15f), "", Palette::Ink);
  // The lookup is not checked for null, so the buttons made by ActionButton must keep a child
  // named "Text" that carries the label.
  view->btnTxt = view->btnGo->Find("Text")->GetComponent<eng::Text>();
  view->btnNoTxt = view->btnClose->Find("Text")->GetComponent<eng::Text>();
  Focus(root, {view->btnClose.get(), view->btnGo.get()}, view->btnGo.get(), view->btnClose.get());
  return root;
}
}  // namespace

void LikeDialog::RegisterTemplate(eng::Resources& r) { r.RegisterTemplate("Dialogs/LikeView", Build); }

void LikeDialog::InitData() {
  const auto* t = DialogFrame::Texts();
  // Stays null when the language data or its TipsMsg block is absent; the three labels are then
  // set to empty strings.
  const auto* tips = t && t->TipsMsg ? &*t->TipsMsg : nullptr;
  if (tipsTxt) tipsTxt->SetText(tips ? tips->likeTitle : "");
  if (btnTxt) btnTxt->SetText(tips ? tips->yes : "");
  if (btnNoTxt) btnNoTxt->SetText(tips ? tips->noLike : "");
}

void LikeDialog::InitView() {
  buttons_.Add(btnGo.get(), [this] {
    // This dialog closes itself first, then the rating is opened.
    Close();
    if (auto* ui = UIMg::Instance()) ui->OpenDialog(ActivityUrls::ScoreView, false);
  });
  buttons_.Add(btnClose.get(), [this] {
    LocalStorageUtil::SetNumber(LocalStorageKey::IsScoreTime, float(PublicUtils::GetDateDay()));
    Close();
  });
}

}  // namespace dp
