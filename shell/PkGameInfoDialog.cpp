/*
 * Presents the tournament's next game before it is played. Build sets up empty fields and a hidden
 * emblem, and InitData fills them from the game that MatchMg returns for the current slot. The
 * prefab name links the steps: it selects the emblem picture and the key help. From here the
 * player goes on to the game or to the leave question.
 */
#include "shell/PkGameInfoDialog.h"

#include "core/GameMg.h"
#include "core/MatchMg.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "lang/LanguageMg.h"
#include "lang/TextCase.h"
#include "shell/DialogFrame.h"
#include "shell/KeyHelpPanel.h"
#include "shell/MatchInfoList.h"
#include "shell/UIMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace dp {
namespace {
eng::Node* Build(eng::Node* parent) {
  using namespace DialogFrame;
  eng::Node* root = Root(parent, "PkGameInfo");
  auto* view = root->AddComponent<PkGameInfoDialog>();
  view->IsOpenAni = true;
  eng::Node* box = Panel(root, {960, 1500});
  const auto* t = Texts();
  // Null when the language data has no block for this dialog; title and button then get their
  // English wording.
  const auto* pk = t && t->PkGameInfoDialog ? &*t->PkGameInfoDialog : nullptr;
  GameChrome::Label(box, "Title", Or(pk ? pk->titleTxt : "", "NEXT GAME"), {0, 620}, {860, 110}, 70, Palette::Ink)
      ->SetBold(true);
  eng::UiBuild::MakeNode("MatchInfoList", box, {0, 470}, {800, 140})->AddComponent<MatchInfoList>();
  view->gameIco = eng::UiBuild::MakeImage("gameIco", box, {0, 170}, {380, 380});
  view->gameIco->SetRaycastTarget(false);
  // Hidden until InitData gives it the game's emblem, or it would grow in as a bare square.
  view->gameIco->node()->SetActive(false);
  view->gameName = GameChrome::Label(box, "gameName", "", {0, -90}, {860, 120}, 78, Palette::Ink);
  view->gameName->SetBold(true);
  view->gameMemo = GameChrome::Label(box, "gameMemo", "", {0, -280}, {820, 240}, 44, Palette::Ink);
  view->gameMemo->SetWrap(true);
  view->BtnNext = ActionButton(box, "BtnNext", {170, -560}, {460, 160}, Palette::Gold, Or(pk ? pk->btnTxt : "", "GO!"),
                               Palette::Ink);
  // Filled with the slot's game's keys when the dialog opens.
  view->keyHelpGo = eng::UiBuild::MakeNode("KeyHelp", box, {0, -700}, {900, 0});
  // Labelled with a plain "<", so it needs no entry in the language data.
  view->BtnBack = ActionButton(box, "BtnBack", {-290, -560}, {260, 160}, Palette::Ink.WithAlpha(0.15f), "<", Palette::Ink);
  Focus(root, {view->BtnBack.get(), view->BtnNext.get()}, view->BtnNext.get(), view->BtnBack.get());
  return root;
}
}  // namespace

void PkGameInfoDialog::RegisterTemplate(eng::Resources& r) { r.RegisterTemplate("Dialogs/PkGameInfo", Build); }

void PkGameInfoDialog::InitData() {
  auto game = MatchMg::Instance().GetMatchGame();
  // Without a game the texts stay empty, the emblem stays hidden and no keys are filled in; the
  // buttons are wired all the same by InitView.
  if (!game) return;
  // Has to be set before the emblem path is put together and before ShowKeys, since both read it.
  gamePrefabName = game->GamePrefabName;
  auto lang = Language::LanguageMg::Instance().languageType;
  if (gameName) gameName->SetText(Language::ToUpper(game->Name, lang));
  if (gameMemo) gameMemo->SetText(game->Memo);
  // The result of SetPicture decides whether the emblem is shown, so a failed picture leaves it
  // hidden.
  if (gameIco) gameIco->node()->SetActive(gameIco->SetPicture("GameSkin/" + gamePrefabName));
  ShowKeys();
}

// Against the computer only red plays at the keyboard.
void PkGameInfoDialog::ShowKeys() {
  KeyHelpPanel::FillAndFit(keyHelpGo.get(), gamePrefabName, /*redOnly=*/GameMg::Instance().VsAI());
}

void PkGameInfoDialog::InitView() {
  buttons_.Add(BtnNext.get(), [] { MatchMg::Instance().AddNextGame(); });
  // Going back does not end the tournament directly: it opens the leave question, and this dialog
  // is not closed by the handler.
  buttons_.Add(BtnBack.get(), [] {
    if (auto* ui = UIMg::Instance()) ui->OpenDialog(ActivityUrls::PkExit, false);
  });
}

}  // namespace dp
