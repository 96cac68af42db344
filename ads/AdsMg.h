#pragma once
#include <functional>

#include "context/PureSingleton.h"
#include "engine/base/Signal.h"

namespace dp {

/// The advertising entry points the game calls, and the readiness flags start-up and the
/// screens read. Ads come from our house network (HouseAdNetwork); with ads switched off in
/// the settings nothing is requested, nothing is shown and nothing waits.
class AdsMg : public PureSingleton<AdsMg> {
 public:
  bool IsAdsInitEnd = false;
  bool IsOpenAdLoad = false;
  bool IsInterstitialAdLoadEnd = false;
  eng::Signal<> AdsInitEndCallback;

  /// Starts the network; it reports initialised on a later frame (FinishInit).
  void InitAds(std::function<void()> callback);
  /// The network has initialised.
  void FinishInit();
  bool Enabled() const;
  void ShowInterstitialAd(std::function<void()> closeCallback = nullptr);
  void ShowOpenAd(std::function<void()> closeCallback = nullptr, bool isLoadView = true);
  void ShowBanner();
  void HideBanner();
  void IsTriggerInterstitialAd() {}

 private:
  std::function<void()> initCallback_;
  bool initRequested_ = false;
};

}  // namespace dp
