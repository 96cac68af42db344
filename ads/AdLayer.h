#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace dp {

/// Draws what the ad network has on screen, above everything else of the scene: the
/// full-screen card of an interstitial or app-open ad (closed by its button) and the banner
/// strip. It also keeps the network's clock. Every scene carries one.
class AdLayer : public eng::Component {
 public:
  void Update() override;
  /// Makes the layer's node on top of parent, stretched over it.
  static AdLayer* Build(eng::Node* parent);

 private:
  void Sync();
  void BuildCard(const std::string& game);
  void BuildBanner(const std::string& game);
  eng::Ref<eng::Node> card_, banner_;
  eng::Ref<eng::Text> cardTitle_;
  bool cardTitleFromCatalog_ = false;  ///< the catalog may arrive after the card went up
  std::string cardGame_, bannerGame_;
};

}  // namespace dp
