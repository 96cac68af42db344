/*
 * Runs start-up and hands over to the main scene. Start launches the language read, the settings
 * read and JoinGame as separate routines, so none of them holds up the others. JoinGame waits for
 * the advertising layer, gives one advertisement a limited time to load, shows it if it is there
 * and then loads the main scene.
 */
#include "shell/LoadScene.h"

#include "ads/AdsMg.h"
#include "ads/AnalyticsMg.h"
#include "catalog/ConfigData.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "lang/LanguageMg.h"
#include "shell/AppSettings.h"

namespace dp {
namespace {
constexpr float kAdPoll = 0.5f;     // seconds between looks at the advertising layer
constexpr float kAdPatience = 15;   // seconds start-up waits for an advertisement at most
}  // namespace

void LoadScene::Start() {
  auto& lang = Language::LanguageMg::Instance();
  // Init comes before GetLangJosn, which is started on the same object.
  lang.Init();
  StartRoutine(lang.GetLangJosn());
  InitData();
  JoinGameIemt = StartRoutine(JoinGame());
  AdsMg::Instance().InitAds([] {});
  StartRoutine(ReadSettings());
  if (yszcGo)
    if (auto* b = yszcGo->GetComponent<eng::Button>()) privacySubscription_ = b->onClick.Add([this] { OpenPrivacyPolicy(); });
}

// Removes the click handler by the id that Start kept. Zero stands for no subscription, so a
// second call does nothing.
void LoadScene::OnDisable() {
  if (yszcGo && privacySubscription_)
    if (auto* b = yszcGo->GetComponent<eng::Button>()) b->onClick.Remove(privacySubscription_);
  privacySubscription_ = 0;
}

void LoadScene::InitData() {
  noNetWork = false;
  ConfigData::Init();
  AnalyticsMg::Instance().Init(this);
  SocialSdkMg::Instance().Init();
  if (netWorkGo) netWorkGo->SetActive(false);
  // A true result shows the notice and sets noNetWork; start-up carries on either way.
  if (ConfigData::OnNetWork()) {
    if (netWorkGo) netWorkGo->SetActive(true);
    noNetWork = true;
  }
}

eng::Routine LoadScene::ReadSettings() {
  auto req = eng::Engine::Get().platform().ReadDataFile("settings.json");
  // The condition polls through a raw pointer, so req has to stay alive in this routine until done
  // is set.
  eng::WaitUntil read([r = req.get()] { return r->done; });
  co_await read;
  if (!req->error.empty()) co_return;  // no settings file: the defaults stand
  if (!AppSettings::Instance().Load(req->text)) eng::Log::Warning("settings.json is not a JSON object");
}

void LoadScene::OpenPrivacyPolicy() {
  AppSettings::Open(AppSettings::Instance().privacyPolicyUrl, "privacy policy");
}

eng::Routine LoadScene::WaitForAd(bool openAd) {
  auto& ads = AdsMg::Instance();
  float waited = 0;
  auto loaded = [&ads, openAd] { return openAd ? ads.IsOpenAdLoad : ads.IsInterstitialAdLoadEnd; };
  // The test comes before the first wait, so a loaded advertisement or disabled ads cost no time.
  // Otherwise there are at most 15 / 0.5 = 30 looks.
  while (waited < kAdPatience && !loaded() && ads.Enabled()) {
    co_await eng::WaitSeconds{kAdPoll};
    waited += kAdPoll;
  }
}

eng::Routine LoadScene::JoinGame() {
  auto& ads = AdsMg::Instance();
  eng::WaitUntil initialised([&ads] { return ads.IsAdsInitEnd; });
  co_await initialised;
  if (ConfigData::Instance().IsOldUser) {
    co_await WaitForAd(false);
    // Checked again because WaitForAd also returns when time runs out or ads are off.
    if (ads.IsInterstitialAdLoadEnd) ads.ShowInterstitialAd([] {});
  } else {
    co_await WaitForAd(true);
    if (ads.IsOpenAdLoad) ads.ShowOpenAd(nullptr, true);
  }
  eng::Engine::Get().LoadScene(kMainScene);
}

}  // namespace dp
