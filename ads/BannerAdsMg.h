#pragma once
#include "context/PureSingleton.h"

namespace dp {

/// The banner strip at the bottom of the home screen.
class BannerAdsMg : public PureSingleton<BannerAdsMg> {
 public:
  bool hasView = false;
  void ShowBannerAd();
  void DestroyAd();

 private:
  int generation_ = 0;  ///< a banner destroyed while loading must not come back
};

}  // namespace dp
