#include "shell/GameInfoDialog.h"

#include "ads/AnalyticsMg.h"
#include "catalog/GameConfig.h"
#include "core/GameBoxMg.h"
#include "core/GameMg.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "lang/LanguageMg.h"
#include "lang/TextCase.h"
#include "shell/UIMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/SoundUtil.h"

namespace dp {
namespace {
constexpr const char* kTemplate = "Dialogs/GameInfo";

const Language::IHomeDialog* HomeTexts() {
  auto& lang = Language::LanguageMg::Instance();
  return lang.LanguageData && lang.LanguageData->HomeDialog ? &*lang.LanguageData->HomeDialog : nullptr;
}

std::string Or(const std::string& s, const char* fallback) { return s.empty() ? fallback : s; }

eng::Node* Choice(eng::Node* box, const char* name, eng::Vec2 at, eng::Color c, const std::string& words) {
  auto* b = eng::UiBuild::MakeButton(name, box, at, {380, 150}, c);
  auto* img = b->node()->GetComponent<eng::Image>();
  img->SetRoundRect(75);
  img->SetShadow({0, -10}, 18, Palette::Shadow);
  GameChrome::Label(b->node(), "Text", words, {0, 0}, {350, 120}, 56, eng::Color::White())->SetBold(true);
  return b->node();
}

// The keys each side uses at one keyboard, so two people at a computer know where to put
// their hands.
std::string KeyHelp() {
  auto& lang = Language::LanguageMg::Instance();
  const auto* k = lang.LanguageData && lang.LanguageData->KeyHelp ? &*lang.LanguageData->KeyHelp : nullptr;
  std::string red = k && !k->red.empty() ? k->red : "Red: W A S D + Space";
  std::string blue = k && !k->blue.empty() ? k->blue : "Blue: arrows + Enter";
  return red + "    " + blue;
}

eng::Node* Build(eng::Node* parent) {
  eng::Node* root = eng::UiBuild::MakeStretched("GameInfo", parent);
  auto* dim = root->AddComponent<eng::Image>();
  dim->SetColor(Palette::Night.WithAlpha(0.55f));
  auto* view = root->AddComponent<GameInfoDialog>();
  view->IsOpenAni = true;
  auto* panel = eng::UiBuild::MakeImage("Panel", root, {0, 0}, {960, 1380}, Palette::Paper);
  panel->SetRoundRect(70);
  panel->SetShadow({0, -20}, 36, Palette::Shadow);
  eng::Node* box = panel->node();
  view->SkinImg = eng::UiBuild::MakeImage("SkinImg", box, {0, 360}, {420, 420});
  view->SkinImg->SetRaycastTarget(false);
  view->GameName = GameChrome::Label(box, "GameName", "", {0, 80}, {880, 120}, 80, Palette::Ink);
  view->GameName->SetBold(true);
  view->GameMemo = GameChrome::Label(box, "GameMemo", "", {0, -110}, {840, 240}, 46, Palette::Ink);
  view->GameMemo->SetWrap(true);
  const auto* t = HomeTexts();
  view->BtnPkAiGo = Choice(box, "BtnPkAiGo", {-210, -390}, Palette::Red, Or(t ? t->vsAi : "", "VS AI"));
  view->BtnPkUserGo = Choice(box, "BtnPkUserGo", {210, -390}, Palette::Blue, Or(t ? t->vsUser : "", "2 PLAYERS"));
  auto* keys = GameChrome::Label(box, "KeyHelp", KeyHelp(), {0, -560}, {880, 80}, 34, Palette::Ink.WithAlpha(0.7f));
  keys->SetWrap(true);
  auto* close = eng::UiBuild::MakeButton("BtnCloseGo", box, {410, 620}, {110, 110}, Palette::Red);
  close->node()->GetComponent<eng::Image>()->SetEllipse();
  GameChrome::Label(close->node(), "X", "X", {0, 0}, {90, 90}, 56, eng::Color::White())->SetBold(true);
  view->BtnCloseGo = close->node();
  return root;
}
}  // namespace

void GameInfoDialog::RegisterTemplate(eng::Resources& r) { r.RegisterTemplate(kTemplate, Build); }

void GameInfoDialog::InitData() {
  if (OpenData && OpenData->GameInfo) PrefabName = OpenData->GameInfo->PrefabName;
  auto on = [this](const eng::Ref<eng::Node>& n, std::function<void()> fn) {
    if (!n) return;
    if (auto* b = n->GetComponent<eng::Button>())
      subscriptions_.push_back({n, b->onClick.Add([fn = std::move(fn)] {
                                  SoundUtil::Instance().PlaySoundClip(ESoundName::game_sound_tap, 1);
                                  fn();
                                })});
  };
  on(BtnPkAiGo, [this] { setPkTypeAi(); });
  on(BtnPkUserGo, [this] { setPkTypeUser(); });
  on(BtnCloseGo, [this] { Close(); });
}

void GameInfoDialog::OnDisable() {
  for (auto& [n, id] : subscriptions_)
    if (n)
      if (auto* b = n->GetComponent<eng::Button>()) b->onClick.Remove(id);
  subscriptions_.clear();
}

void GameInfoDialog::InitView() {
  auto info = GameConfig::Instance().GetGameInfoItem(PrefabName);
  auto lang = Language::LanguageMg::Instance().languageType;
  if (info && GameName) GameName->SetText(Language::ToUpper(info->Name, lang));
  if (info && GameMemo) GameMemo->SetText(info->Memo);
  if (SkinImg) SkinImg->SetPicture("GameSkin/" + PrefabName);
}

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
