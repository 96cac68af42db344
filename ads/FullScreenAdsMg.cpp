/*
 * Keeps an interstitial loaded ahead of need. CreateInterstitialAd requests it, ShowInterstitialAd
 * hands it to AdDisplay, and closing it runs the caller's callback and requests the next one. An
 * unfilled request is not repeated on its own; the next attempt to show does that.
 */
#include "ads/FullScreenAdsMg.h"

#include "ads/AdDisplay.h"
#include "ads/AdsMg.h"
#include "ads/AnalyticsMg.h"
#include "core/GameBoxMg.h"
#include "engine/base/Log.h"

namespace dp {

void FullScreenAdsMg::Init() {
  IsAdsLoad = false;
  if (isTest) interstitialAdId = "house-test-interstitial";
}

void FullScreenAdsMg::CreateInterstitialAd() {
  interstitial.reset();
  AdsMg::Instance().IsInterstitialAdLoadEnd = false;
  interstitialAdError = false;
  int generation = ++loadGeneration_;
  HouseAdNetwork::Instance().Request(AdFormat::Interstitial, interstitialAdId, [this, generation](bool filled, const auto& ad) {
    if (generation != loadGeneration_) return;
    if (!filled) {
      interstitialAdError = true;
      eng::Log::Warning("interstitial ad failed to load: no fill");
      return;
    }
    interstitial = ad;
    AdsMg::Instance().IsInterstitialAdLoadEnd = true;
  });
}

void FullScreenAdsMg::ShowInterstitialAd(std::function<void()> callback) {
  CloseInterstitialCallback = std::move(callback);
  // With no ad ready the callback runs at once, so the caller is not held up. Only a failed load
  // is started again here, as one still under way will bring its own answer.
  if (!interstitial) {
    if (CloseInterstitialCallback) CloseInterstitialCallback();
    if (interstitialAdError) CreateInterstitialAd();
    eng::Log::Info("Interstitial ad is not ready yet.");
    return;
  }
  if (!AdDisplay::Instance().ShowFullScreen(*interstitial, [this] { CloseInterstitialAd(); })) {
    eng::Log::Error("interstitial ad failed to show");
    CreateInterstitialAd();
    return;
  }
  if (auto* host = GameBoxMg::Instance()) AnalyticsMg::Instance().LogEvent("Ads_" + host->JoinGameName);
}

void FullScreenAdsMg::CloseInterstitialAd() {
  if (CloseInterstitialCallback) CloseInterstitialCallback();
  CreateInterstitialAd();
}

}  // namespace dp
