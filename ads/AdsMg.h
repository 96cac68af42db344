#pragma once
#include <functional>

#include "core/PureSingleton.h"
#include "engine/base/Signal.h"

namespace dp {

/// The advertising entry points the game calls. This stand-in finishes initialising at once
/// and never has an advertisement loaded, so start-up never waits for one.
class AdsMg : public PureSingleton<AdsMg> {
 public:
  bool IsAdsInitEnd = false;
  bool IsOpenAdLoad = false;
  bool IsInterstitialAdLoadEnd = false;
  /// An advertisement request is under way. Start-up waits for an advertisement only while one
  /// may still arrive; this stand-in never has a request out, so nothing waits for it.
  bool IsAdRequestPending = false;
  eng::Signal<> AdsInitEndCallback;

  void InitAds(std::function<void()> callback);
  void ShowInterstitialAd(std::function<void()> closeCallback = nullptr);
  void ShowOpenAd(std::function<void()> closeCallback = nullptr, bool isLoadView = true);
  void ShowBanner() {}
  void HideBanner() {}
  void IsTriggerInterstitialAd() {}
};

}  // namespace dp
