#include "ads/AdsMg.h"

#include "engine/base/Log.h"
#include "engine/base/Trace.h"

namespace dp {

void AdsMg::InitAds(std::function<void()> callback) {
  IsAdsInitEnd = true;
  eng::Trace::Emit("ad", {{"format", "all"}, {"action", "initialised"}});
  eng::Trace::Emit("ad", {{"format", "all"}, {"action", "no_fill"}});
  if (callback) callback();
  if (!AdsInitEndCallback.Empty()) AdsInitEndCallback();
}

void AdsMg::ShowInterstitialAd(std::function<void()> closeCallback) {
  eng::Log::Info("Interstitial ad is not ready yet.");
  eng::Trace::Emit("ad", {{"format", "interstitial"}, {"action", "not_loaded"}});
  if (closeCallback) closeCallback();
}

void AdsMg::ShowOpenAd(std::function<void()>, bool) {
  eng::Log::Info("App open ad is not ready yet.");
  eng::Trace::Emit("ad", {{"format", "app_open"}, {"action", "not_loaded"}});
}

}  // namespace dp
