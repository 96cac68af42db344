#pragma once
#include <optional>

#include "ads/HouseAdNetwork.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
}

namespace dp {

/// A native ad's icon on the screen that carries this component.
class NativeAdsMg : public eng::Component {
 public:
  eng::Ref<eng::Image> icon;
  bool nativeAdLoaded = false;
  std::optional<HouseAdNetwork::Ad> nativeAd;

  void RequestNativeAd();
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// A house ad promotes our own games: the tap opens the promoted game's information.
  void OnTap();
  uint64_t initSubscription_ = 0;
};

}  // namespace dp
