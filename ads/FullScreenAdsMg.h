#pragma once
#include <functional>
#include <optional>
#include <string>

#include "ads/HouseAdNetwork.h"
#include "context/PureSingleton.h"

namespace dp {

/// The interstitial, and the ad unit ids of every format.
class FullScreenAdsMg : public PureSingleton<FullScreenAdsMg> {
 public:
  std::string interstitialAdId = "house-interstitial";
  std::string openAdId = "house-app-open";
  std::string bannerAdId = "house-banner";
  std::string nativeId = "house-native";
  bool isTest = false;
  bool IsAdsLoad = false;
  std::optional<HouseAdNetwork::Ad> interstitial;
  bool interstitialAdError = false;
  std::function<void()> CloseInterstitialCallback;

  void Init();
  void CreateInterstitialAd();
  void ShowInterstitialAd(std::function<void()> callback);
  void CloseInterstitialAd();

 private:
  int loadGeneration_ = 0;  ///< a newer load makes the answer of an older one stale
};

}  // namespace dp
