#pragma once
#include <functional>
#include <optional>

#include "ads/HouseAdNetwork.h"
#include "context/PureSingleton.h"

namespace dp {

/// The app-open ad: loaded at a first start and shown at most once per run.
class OpenAdsMg : public PureSingleton<OpenAdsMg> {
 public:
  std::optional<HouseAdNetwork::Ad> appOpenAd;
  std::function<void()> CloseOpenAdCallback;

  void LoadAppOpenAd();
  void ShowAppOpenAd(std::function<void()> closeCallback, bool isLoadView);
};

}  // namespace dp
