/*
 * Asks for confirmation before a tournament is left. Build writes all the texts itself, with
 * English wording as the fallback, so InitView only has to wire the two buttons. Leaving opens the
 * home screen; staying just closes this dialog. Nothing here resets MatchMg: that happens in
 * PkHomeDialog when a new tournament is chosen.
 */
#include "shell/PkExitDialog.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "shell/DialogFrame.h"
#include "shell/UIMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace dp {
namespace {
eng::Node* Build(eng::Node* parent) {
  using namespace DialogFrame;
  eng::Node* root = Root(parent, "PkExit");
  auto* view = root->AddComponent<PkExitDialog>();
  view->IsOpenAni = true;
  eng::Node* box = Panel(root, {900, 760});
  const auto* t = Texts();
  const auto* pk = t && t->PkExitDialog ? &*t->PkExitDialog : nullptr;
  GameChrome::Label(box, "Title", Or(pk ? pk->titleTxt : "", "LEAVE?"), {0, 240}, {800, 120}, 76, Palette::Ink)->SetBold(true);
  GameChrome::Label(box, "Tips", Or(pk ? pk->tipsTxt : "", "The tournament will be lost."), {0, 60}, {780, 160}, 46,
                    Palette::Ink)->SetWrap(true);
  view->BtnExit = ActionButton(box, "BtnExit", {-200, -220}, {360, 150}, Palette::Red, Or(pk ? pk->btnExit : "", "LEAVE"));
  view->BtnConTinue =
      ActionButton(box, "BtnConTinue", {200, -220}, {360, 150}, Palette::Blue, Or(pk ? pk->btnResume : "", "STAY"));
  // BtnConTinue fills both single-button arguments, so the harmless answer is used for each;
  // BtnExit appears only in the list.
  Focus(root, {view->BtnExit.get(), view->BtnConTinue.get()}, view->BtnConTinue.get(), view->BtnConTinue.get());
  return root;
}
}  // namespace

void PkExitDialog::RegisterTemplate(eng::Resources& r) { r.RegisterTemplate("Dialogs/PkExit", Build); }

void PkExitDialog::InitView() {
  buttons_.Add(BtnExit.get(), [] {
    if (auto* ui = UIMg::Instance()) ui->OpenDialog(ActivityUrls::GameHome, true);
  });
  buttons_.Add(BtnConTinue.get(), [this] { Close(); });
}

}  // namespace dp
