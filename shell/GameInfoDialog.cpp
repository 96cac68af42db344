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
#include "shell/KeyHelpPanel.h"
#include "shell/UIMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace dp {
namespace {
constexpr const char* kTemplate = "Dialogs/GameInfo";
// The panel is laid out from its top edge; it grows downwards to hold the game's keys.
constexpr float kPanelHeight = 1500, kKeysTop = 1000;
eng::Vec2 Top(float below, float x = 0) { return {x, kPanelHeight / 2 - below}; }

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
  eng::Node* box = Panel(root, {960, kPanelHeight});
  view->SkinImg = eng::UiBuild::MakeImage("SkinImg", box, Top(245), {340, 340});
  view->SkinImg->SetRaycastTarget(false);
  // Hidden until InitView gives it the game's emblem, or it would grow in as a bare square.
  view->SkinImg->node()->SetActive(false);
  view->GameName = GameChrome::Label(box, "GameName", "", Top(500), {880, 120}, 80, Palette::Ink);
  view->GameName->SetBold(true);
  view->GameMemo = GameChrome::Label(box, "GameMemo", "", Top(665), {840, 210}, 46, Palette::Ink);
  view->GameMemo->SetWrap(true);
  const auto* texts = Texts();
  const auto* home = texts && texts->HomeDialog ? &*texts->HomeDialog : nullptr;
  view->BtnPkAiGo = ActionButton(box, "BtnPkAiGo", Top(870, -210), {380, 150}, Palette::Red, Or(home ? home->vsAi : "", "VS AI"));
  view->BtnPkUserGo =
      ActionButton(box, "BtnPkUserGo", Top(870, 210), {380, 150}, Palette::Blue, Or(home ? home->vsUser : "", "2 PLAYERS"));
  // Filled with the chosen game's keys when the dialog opens.
  view->KeyHelpGo = eng::UiBuild::MakeNode("KeyHelp", box, Top(kKeysTop), {900, 0});
  GameChrome::Label(box, "PadHelp", PadHelp(), Top(955), {880, 50}, 32, Palette::Ink.WithAlpha(0.7f));
  view->BtnCloseGo = GameChrome::CloseButton(box, "BtnCloseGo", Top(60, 410));
  Focus(root, {view->BtnPkAiGo.get(), view->BtnPkUserGo.get(), view->BtnCloseGo.get()}, view->BtnPkAiGo.get(),
        view->BtnCloseGo.get());
  return root;
}
}  // namespace

void GameInfoDialog::RegisterTemplate(eng::Resources& r) { r.RegisterTemplate(kTemplate, Build); }

void GameInfoDialog::InitData() {
  if (OpenData && OpenData->GameInfo) PrefabName = OpenData->GameInfo->PrefabName;
  buttons_.Add(BtnPkAiGo.get(), [this] { setPkTypeAi(); });
  buttons_.Add(BtnPkUserGo.get(), [this] { setPkTypeUser(); });
  buttons_.Add(BtnCloseGo.get(), [this] { Close(); });
}

void GameInfoDialog::OnDisable() { buttons_.Clear(); }

void GameInfoDialog::InitView() {
  auto info = GameConfig::Instance().GetGameInfoItem(PrefabName);
  auto lang = Language::LanguageMg::Instance().languageType;
  if (info && GameName) GameName->SetText(Language::ToUpper(info->Name, lang));
  if (info && GameMemo) GameMemo->SetText(info->Memo);
  if (SkinImg) SkinImg->node()->SetActive(SkinImg->SetPicture("GameSkin/" + PrefabName));
  ShowKeys();
}

// Who blue is is still to be chosen here, so both sides' keys are shown.
void GameInfoDialog::ShowKeys() { KeyHelpPanel::FillAndFit(KeyHelpGo.get(), PrefabName, /*redOnly=*/false); }

void GameInfoDialog::setPkTypeAi() {
  GameMg::Instance().PkType = EPKType::AI;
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
