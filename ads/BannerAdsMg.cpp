/*
 * Requests a banner and passes the answer to AdDisplay unless a later show or destroy has
 * overtaken it.
 */
#include "ads/BannerAdsMg.h"

#include "ads/AdDisplay.h"
#include "ads/FullScreenAdsMg.h"
#include "engine/base/Log.h"

namespace dp {

void BannerAdsMg::ShowBannerAd() {
  if (!hasView) {
    hasView = true;
    eng::Log::Info("banner view created at the bottom of the screen");
  }
  int generation = ++generation_;
  HouseAdNetwork::Instance().Request(AdFormat::Banner, FullScreenAdsMg::Instance().bannerAdId, [this, generation](bool filled, const auto& ad) {
    // Show, destroy and show again take generation_ from 0 to 3: the answer to 1 is dropped, that
    // to 3 used.
    if (generation != generation_ || !hasView) return;
    if (filled) AdDisplay::Instance().ShowBanner(ad);
    else eng::Log::Warning("banner failed to load: no fill");
  });
}

void BannerAdsMg::DestroyAd() {
  hasView = false;
  ++generation_;
  AdDisplay::Instance().HideBanner();
}

}  // namespace dp
