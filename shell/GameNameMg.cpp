/*
 * Makes one card of the home list and handles taps on it. GameListMg instantiates the template and
 * calls Init, which looks the game up and decides between a playable card with badges and a veiled
 * "coming soon" card. That choice is kept in noFinsh, and OnPointerClick goes by it: a veiled card
 * only shows a tip, a playable one opens the game's info dialog.
 */
#include "shell/GameNameMg.h"

#include "ads/AdsMg.h"
#include "ads/AnalyticsMg.h"
#include "catalog/ConfigData.h"
#include "catalog/GameConfig.h"
#include "core/GameBoxMg.h"
#include "core/GameMg.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "lang/LanguageMg.h"
#include "lang/TextCase.h"
#include "shell/UIMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/SoundUtil.h"
#include "util/TipsUtil.h"

namespace dp {
namespace {
std::string ComingSoonText() {
  auto& lang = Language::LanguageMg::Instance();
  // The translation is missing until language data is loaded and may be empty; both cases end in
  // the English words.
  std::string t = lang.LanguageData && lang.LanguageData->TipsMsg ? lang.LanguageData->TipsMsg->RDIng : "";
  return t.empty() ? "Coming soon" : t;
}

eng::Node* Badge(eng::Node* card, const char* name, const char* picture, eng::Vec2 at) {
  auto* img = eng::UiBuild::MakeImage(name, card, at, {150, 64});
  img->SetPicture(picture);
  // Badges don't take part in hit tests, so a tap on one still counts for the card.
  img->SetRaycastTarget(false);
  return img->node();
}

eng::Node* Build(eng::Node* parent) {
  auto* card = eng::UiBuild::MakeImage("GameItem", parent, {0, 0}, {500, 440}, Palette::Paper);
  card->SetRoundRect(46);
  card->SetShadow({0, -12}, 20, Palette::Shadow);
  eng::Node* n = card->node();
  auto* entry = n->AddComponent<GameNameMg>();
  entry->GameSkin = eng::UiBuild::MakeImage("GameSkin", n, {0, 50}, {290, 290});
  entry->GameSkin->SetRaycastTarget(false);
  entry->GameName = GameChrome::Label(n, "GameName", "", {0, -160}, {460, 90}, 46, Palette::Ink);
  entry->GameName->SetBold(true);
  entry->newIco = Badge(n, "newIco", "Home/New", {-165, 170});
  entry->hitIco = Badge(n, "hitIco", "Home/Hot", {165, 170});
  auto* veil = eng::UiBuild::MakeImage("noFinshGo", n, {0, 0}, {500, 440}, Palette::Night.WithAlpha(0.62f));
  veil->SetRoundRect(46);
  veil->SetRaycastTarget(false);
  // The sash and its text are children of the veil, so switching this one node shows or hides the
  // whole "coming soon" look.
  entry->noFinshGo = veil->node();
  // A sash across the emblem's middle, so the words sit on a plain ground rather than over the
  // emblem's own drawing.
  auto* sash =
      eng::UiBuild::MakeImage("tipsSash", veil->node(), {0, 50}, {460, 104}, Palette::Night.WithAlpha(0.92f));
  sash->SetRoundRect(52);
  sash->SetOutline(4, Palette::Gold);
  sash->SetRaycastTarget(false);
  entry->tipsTxt = GameChrome::Label(sash->node(), "tipsTxt", "", {0, 0}, {420, 90}, 54, Palette::Gold);
  entry->tipsTxt->SetBold(true);
  return n;
}
}  // namespace

void GameNameMg::RegisterTemplate(eng::Resources& r) { r.RegisterTemplate(kTemplate, Build); }

void GameNameMg::Awake() {
  // The unfinished branch of Init doesn't touch this badge, so it is this line that keeps it off
  // veiled cards.
  if (newIco) newIco->SetActive(false);
}

void GameNameMg::Init(const std::string& prefabName, bool isNew, bool isHot) {
  GamePrefabName = prefabName;
  node()->SetName(prefabName);
  auto info = GameConfig::Instance().GetGameInfoItem(prefabName);
  // A game the catalog doesn't know is treated like an unfinished one; its card then shows the
  // prefab name as title.
  if (info && info->IsFinish) {
    if (noFinshGo) noFinshGo->SetActive(false);
    noFinsh = false;
    if (newIco) newIco->SetActive(isNew);
    if (hitIco) hitIco->SetActive(isHot);
  } else {
    if (tipsTxt) tipsTxt->SetText(ComingSoonText());
    if (noFinshGo) noFinshGo->SetActive(true);
    if (hitIco) hitIco->SetActive(false);
    noFinsh = true;
  }
  auto lang = Language::LanguageMg::Instance().languageType;
  if (GameName) GameName->SetText(Language::ToUpper(info ? info->Name : prefabName, lang));
  if (GameSkin) GameSkin->SetPicture("GameSkin/" + prefabName);
}

void GameNameMg::OnPointerClick(eng::PointerEventData&) {
  if (auto* host = GameBoxMg::Instance()) host->JoinGameName = GamePrefabName;
  auto& analytics = AnalyticsMg::Instance();
  if (!ConfigData::Instance().IsOldUser) analytics.LogEvent(EAnalyticsEvent::Enter_Game);
  eng::Log::Info(ConfigData::OnNetWork() ? "no network connection" : "network connected");
  SoundUtil::Instance().PlaySoundClip(ESoundName::game_sound_tap, 1);
  // Unfinished games stop here: the tap is logged under the game's name, and no dialog or ad
  // follows.
  if (noFinsh) {
    TipsUtil::Instance().Msg(ComingSoonText(), "Prompt", nullptr, 2);
    analytics.LogEvent("Tap_" + GamePrefabName);
    return;
  }
  TipsUtil::Instance().Hide();
  // Carries the game's name to GameInfoDialog, which reads it in InitData and passes the same data
  // on to the difficulty dialog.
  auto data = std::make_shared<IOpenDialogData>();
  data->GameInfo = std::make_shared<IGameInfoDialog>(GamePrefabName);
  if (auto* ui = UIMg::Instance()) ui->OpenDialog(ActivityUrls::GameInfo, false, data);
  AdsMg::Instance().ShowInterstitialAd();
  // A game picked from the list is a single one. With the flag still set, the difficulty dialog's
  // play button would open the match dialog instead of starting the game.
  GameMg::Instance().IsMatchMode = false;
}

}  // namespace dp
