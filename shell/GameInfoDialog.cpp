/*
 * Builds and drives the dialog between picking a game and playing it. Build lays out the emblem,
 * texts and buttons and stores them in the view's fields; InitData takes the game's name from
 * OpenData and hooks up the buttons, and InitView uses that name to look up title, memo and
 * picture. Both play buttons record the kind of opponent in GameMg and then part ways: against the
 * computer the difficulty dialog comes next, while two players go straight to the game.
 */
#include "shell/GameInfoDialog.h"

#include "ads/AnalyticsMg.h"
#include "catalog/GameConfig.h"
#include "core/GameBoxMg.h"
#include "core/GameMg.h"
#include "core/PadKeys.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "lang/LanguageMg.h"
#include "lang/TextCase.h"
#include "shell/DialogFrame.h"
#include "shell/UIMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace dp {
namespace {
constexpr const char* kTemplate = "Dialogs/GameInfo";

// The keys each side uses at one keyboard, so two people at a computer know where to put
// their hands.
std::string KeyHelp() {
  auto& lang = Language::LanguageMg::Instance();
  // Null until the language data and its key help are there. Each side falls back to English by
  // itself, so a translation with only the red text still gets a blue line.
  const auto* k = lang.LanguageData && lang.LanguageData->KeyHelp ? &*lang.LanguageData->KeyHelp : nullptr;
  std::string red = k && !k->red.empty() ? k->red : "Red: W A S D + Space";
  std::string blue = k && !k->blue.empty() ? k->blue : "Blue: arrows + Enter";
  return red + "\n" + blue;
}

// Which pad plays which side, while any pad is connected; empty otherwise.
std::string PadHelp() {
  if (eng::Engine::Get().input().pads().empty()) return "";
  return Language::PadOrderText(PadKeys::Swapped());
}

eng::Node* Build(eng::Node* parent) {
  using namespace DialogFrame;
  eng::Node* root = Root(parent, "GameInfo");
  auto* view = root->AddComponent<GameInfoDialog>();
  view->IsOpenAni = true;
  eng::Node* box = Panel(root, {960, 1380});
  view->SkinImg = eng::UiBuild::MakeImage("SkinImg", box, {0, 360}, {420, 420});
  view->SkinImg->SetRaycastTarget(false);
  // Hidden until InitView gives it the game's emblem, or it would grow in as a bare square.
  view->SkinImg->node()->SetActive(false);
  view->GameName = GameChrome::Label(box, "GameName", "", {0, 80}, {880, 120}, 80, Palette::Ink);
  view->GameName->SetBold(true);
  view->GameMemo = GameChrome::Label(box, "GameMemo", "", {0, -110}, {840, 240}, 46, Palette::Ink);
  view->GameMemo->SetWrap(true);
  const auto* texts = Texts();
  const auto* home = texts && texts->HomeDialog ? &*texts->HomeDialog : nullptr;
  view->BtnPkAiGo = ActionButton(box, "BtnPkAiGo", {-210, -390}, {380, 150}, Palette::Red, Or(home ? home->vsAi : "", "VS AI"));
  view->BtnPkUserGo =
      ActionButton(box, "BtnPkUserGo", {210, -390}, {380, 150}, Palette::Blue, Or(home ? home->vsUser : "", "2 PLAYERS"));
  // Both help lines are worked out once, while the dialog is built, and their labels are not kept,
  // so a pad connected later leaves an open dialog's text as it was.
  auto* keys = GameChrome::Label(box, "KeyHelp", KeyHelp(), {0, -575}, {880, 110}, 34, Palette::Ink.WithAlpha(0.7f));
  keys->SetWrap(true);
  GameChrome::Label(box, "PadHelp", PadHelp(), {0, -648}, {880, 50}, 32, Palette::Ink.WithAlpha(0.7f));
  view->BtnCloseGo = GameChrome::CloseButton(box, "BtnCloseGo", {410, 620});
  return root;
}
}  // namespace

void GameInfoDialog::RegisterTemplate(eng::Resources& r) { r.RegisterTemplate(kTemplate, Build); }

void GameInfoDialog::InitData() {
  // InitView looks the game up by this name, so it has to be set first.
  if (OpenData && OpenData->GameInfo) PrefabName = OpenData->GameInfo->PrefabName;
  buttons_.Add(BtnPkAiGo.get(), [this] { setPkTypeAi(); });
  buttons_.Add(BtnPkUserGo.get(), [this] { setPkTypeUser(); });
  buttons_.Add(BtnCloseGo.get(), [this] { Close(); });
}

// Undoes the Adds of InitData, whose callbacks hold a bare this.
void GameInfoDialog::OnDisable() { buttons_.Clear(); }

void GameInfoDialog::InitView() {
  auto info = GameConfig::Instance().GetGameInfoItem(PrefabName);
  auto lang = Language::LanguageMg::Instance().languageType;
  if (info && GameName) GameName->SetText(Language::ToUpper(info->Name, lang));
  if (info && GameMemo) GameMemo->SetText(info->Memo);
  // The emblem appears only if SetPicture returns true; otherwise its place stays empty.
  if (SkinImg) SkinImg->node()->SetActive(SkinImg->SetPicture("GameSkin/" + PrefabName));
}

void GameInfoDialog::setPkTypeAi() {
  GameMg::Instance().PkType = EPKType::AI;
  // OpenData travels on because the difficulty dialog's JoinGame takes the game's name from it.
  if (auto* ui = UIMg::Instance()) ui->OpenDialog(ActivityUrls::GameMode, false, OpenData);
  AnalyticsMg::Instance().LogEvent(EAnalyticsEvent::GameMode_AI);
}

void GameInfoDialog::setPkTypeUser() {
  GameMg::Instance().PkType = EPKType::User;
  Close();
  if (auto* host = GameBoxMg::Instance()) host->AddGame(PrefabName);
  AnalyticsMg::Instance().LogEvent(EAnalyticsEvent::GameMode_User);
}

}  // namespace dp
