/*
 * Routes ad calls to the manager of each format and runs a start-up in two steps. InitAds loads
 * the settings and records the request; FinishInit, which the ad layer calls every frame,
 * completes it once, runs the callback, starts the first loads and then signals listeners.
 */
#include "ads/AdsMg.h"

#include "ads/AdSettings.h"
#include "ads/BannerAdsMg.h"
#include "ads/FullScreenAdsMg.h"
#include "ads/OpenAdsMg.h"
#include "catalog/ConfigData.h"
#include "core/DialogService.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"

namespace dp {

bool AdsMg::Enabled() const { return AdSettings::Instance().enabled; }

void AdsMg::InitAds(std::function<void()> callback) {
  AdSettings::Instance().Load();
  FullScreenAdsMg::Instance().Init();
  initCallback_ = std::move(callback);
  initRequested_ = true;
  if (!Enabled()) FinishInit();  // nothing to wait for
}

void AdsMg::FinishInit() {
  if (!initRequested_ || IsAdsInitEnd) return;
  eng::Log::Info(Enabled() ? "house ad network: ready" : "ads are switched off");
  eng::Trace::Emit("ad", {{"format", "all"}, {"action", "initialised"}});
  // Set before the callback and the signal run, so that a nested FinishInit returns at the guard.
  IsAdsInitEnd = true;
  FullScreenAdsMg::Instance().IsAdsLoad = true;
  if (initCallback_) initCallback_();
  if (Enabled()) {
    if (!ConfigData::Instance().IsOldUser) OpenAdsMg::Instance().LoadAppOpenAd();
    FullScreenAdsMg::Instance().CreateInterstitialAd();
  }
  // Listeners are told even with ads switched off, since initialisation has ended in that case
  // too.
  if (!AdsInitEndCallback.Empty()) AdsInitEndCallback();
}

void AdsMg::ShowInterstitialAd(std::function<void()> closeCallback) {
  if (auto* dialogs = DialogService::Current()) dialogs->HoldForegroundAds();
  FullScreenAdsMg::Instance().ShowInterstitialAd(std::move(closeCallback));
}

void AdsMg::ShowOpenAd(std::function<void()> closeCallback, bool isLoadView) {
  OpenAdsMg::Instance().ShowAppOpenAd(std::move(closeCallback), isLoadView);
}

void AdsMg::ShowBanner() {
  if (Enabled()) BannerAdsMg::Instance().ShowBannerAd();
}

void AdsMg::HideBanner() { BannerAdsMg::Instance().DestroyAd(); }

}  // namespace dp
