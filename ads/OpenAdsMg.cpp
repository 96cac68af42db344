/*
 * Loads the app-open ad and uses it up on the first show. The close callback runs only after an ad
 * that was really put up is closed.
 */
#include "ads/OpenAdsMg.h"

#include "ads/AdDisplay.h"
#include "ads/AdsMg.h"
#include "ads/AnalyticsMg.h"
#include "ads/FullScreenAdsMg.h"
#include "engine/base/Log.h"

namespace dp {

void OpenAdsMg::LoadAppOpenAd() {
  AdsMg::Instance().IsOpenAdLoad = false;
  appOpenAd.reset();
  HouseAdNetwork::Instance().Request(AdFormat::AppOpen, FullScreenAdsMg::Instance().openAdId, [this](bool filled, const auto& ad) {
    if (!filled) {
      eng::Log::Warning("app open ad failed to load: no fill");
      return;
    }
    // The ad is stored before the flag is raised, so whoever sees IsOpenAdLoad set finds an ad to
    // show.
    appOpenAd = ad;
    AdsMg::Instance().IsOpenAdLoad = true;
  });
}

void OpenAdsMg::ShowAppOpenAd(std::function<void()> closeCallback, bool isLoadView) {
  CloseOpenAdCallback = std::move(closeCallback);
  if (!appOpenAd) {
    eng::Log::Info("App open ad is not ready yet.");
    return;
  }
  if (isLoadView) AnalyticsMg::Instance().LogEvent(EAnalyticsEvent::openAds);
  // The copy lets the slot and its flag be cleared together before showing, so a second call finds
  // no ad even while this one is up.
  auto ad = *appOpenAd;
  appOpenAd.reset();  // not reloaded: one app-open ad per run
  AdsMg::Instance().IsOpenAdLoad = false;
  if (!AdDisplay::Instance().ShowFullScreen(ad, [this] { if (CloseOpenAdCallback) CloseOpenAdCallback(); }))
    eng::Log::Error("app open ad failed to show");
}

}  // namespace dp
