/*
 * Takes a rating of one to five stars and closes itself a second later. Build creates the stars,
 * InitView ties each to its number, and OnStar repaints the row, stores the day and starts Jump.
 * Only five stars set IsScore and open the store page; a lower rating just closes the dialog.
 * CJump holds the running countdown, so a new pick can replace it.
 */
#include "shell/ScoreDialog.h"

#include "catalog/LocalStorageUtil.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "shell/AppSettings.h"
#include "shell/DialogFrame.h"
#include "shell/UIMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/PublicUtils.h"

namespace dp {
namespace {
constexpr float kStar = 150;

eng::Node* Build(eng::Node* parent) {
  using namespace DialogFrame;
  eng::Node* root = Root(parent, "ScoreView");
  auto* view = root->AddComponent<ScoreDialog>();
  view->IsOpenAni = true;
  eng::Node* box = Panel(root, {960, 780});
  view->tipsTxt1 = GameChrome::Label(box, "tipsTxt1", "", {0, 240}, {860, 110}, 62, Palette::Ink);
  view->tipsTxt1->SetBold(true);
  view->tipsTxt2 = GameChrome::Label(box, "tipsTxt2", "", {0, 110}, {860, 120}, 44, Palette::Ink);
  view->tipsTxt2->SetWrap(true);
  eng::Node* stars = eng::UiBuild::MakeNode("starBoxRt", box, {0, -130}, {5 * kStar, kStar});
  view->starBoxRt = stars;
  for (int i = 0; i < 5; ++i) {
    // Names count from 1 while starGo counts from 0: "starGo1" is starGo[0]. The x positions run
    // from -300 to 300 in steps of 150.
    auto* b = eng::UiBuild::MakeButton("starGo" + std::to_string(i + 1), stars, {(float(i) - 2) * kStar, 0}, {kStar, kStar},
                                       eng::Color::White());
    b->node()->GetComponent<eng::Image>()->SetPicture(view->starDefaultSpr);
    view->starGo[size_t(i)] = b->node();
  }
  view->BtnCloseGo = GameChrome::CloseButton(box, "BtnCloseGo", {420, 330});
  // The five stars; the close control stays hidden, so Escape simply closes the dialog.
  Focus(root, {}, nullptr, nullptr)->AddChildrenOf(stars);
  return root;
}
}  // namespace

void ScoreDialog::RegisterTemplate(eng::Resources& r) { r.RegisterTemplate("Dialogs/ScoreView", Build); }

void ScoreDialog::InitData() {
  const auto* t = DialogFrame::Texts();
  const auto* tips = t && t->TipsMsg ? &*t->TipsMsg : nullptr;
  if (tipsTxt1) tipsTxt1->SetText(tips ? tips->ScoreTips1 : "");
  if (tipsTxt2) tipsTxt2->SetText(tips ? tips->ScoreTips2 : "");
  if (auto* ui = UIMg::Instance()) ui->IsUnLockDialog = true;
}

void ScoreDialog::FindView() {
  if (BtnCloseGo) BtnCloseGo->SetActive(false);
}

void ScoreDialog::InitView() {
  // k is captured by value, so each star keeps its own number after the loop has moved on.
  for (int k = 1; k <= 5; ++k) buttons_.Add(starGo[size_t(k - 1)].get(), [this, k] { OnStar(k); });
  buttons_.Add(BtnCloseGo.get(), [this] { Close(); });
}

// Fills the first k stars and empties the rest: k = 3 lights children 0, 1 and 2. This relies on
// the children of starBoxRt being the stars in the order Build made them.
void ScoreDialog::OnStar(int k) {
  if (starBoxRt)
    for (int i = 0; i < starBoxRt->childCount(); ++i)
      if (auto* img = starBoxRt->child(i)->GetComponent<eng::Image>()) img->SetPicture(i < k ? starHSpr : starDefaultSpr);
  LocalStorageUtil::SetNumber(LocalStorageKey::IsScoreTime, float(PublicUtils::GetDateDay()));
  // Stops the countdown of an earlier pick, so changing from 2 to 4 within the second starts a
  // fresh wait for 4.
  CJump.Stop();
  CJump = StartRoutine(Jump(k));
}

eng::Routine ScoreDialog::Jump(int k) {
  if (k == 5) LocalStorageUtil::SetBool(LocalStorageKey::IsScore, true);
  // Leaves the filled stars visible for a second before the dialog goes.
  co_await eng::WaitSeconds{1.f};
  if (k == 5) AppSettings::Open(AppSettings::Instance().storePageUrl, "store page");
  Close();
}

}  // namespace dp
