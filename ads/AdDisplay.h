#pragma once
#include <functional>
#include <optional>
#include <string>

#include "ads/HouseAdNetwork.h"
#include "context/PureSingleton.h"

namespace dp {

/// What is on screen from the ad network: at most one full-screen ad (interstitial or app
/// open) and a banner. It is state, not scene objects, so an ad shown as the scene changes
/// stays up in the next scene; the ad layer of each scene draws it.
class AdDisplay : public PureSingleton<AdDisplay> {
 public:
  /// Puts a full-screen ad up; false (nothing shown) when showing fails.
  bool ShowFullScreen(const HouseAdNetwork::Ad& ad, std::function<void()> onClosed);
  /// The player closed the full-screen ad.
  void CloseFullScreen();
  const std::optional<HouseAdNetwork::Ad>& fullScreen() const { return fullScreen_; }

  void ShowBanner(const HouseAdNetwork::Ad& ad) { banner_ = ad; }
  void HideBanner() { banner_.reset(); }
  const std::optional<HouseAdNetwork::Ad>& banner() const { return banner_; }

 private:
  std::optional<HouseAdNetwork::Ad> fullScreen_, banner_;
  std::function<void()> onClosed_;
};

}  // namespace dp
