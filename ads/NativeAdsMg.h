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
  uint64_t initSubscription_ = 0;
};

}  // namespace dp
