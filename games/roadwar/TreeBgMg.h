#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace RoadWarGame {

class RoadWarGameMg;

/// The roadside of one road, scrolling down while the gates come.
class TreeBgMg : public eng::Component {
 public:
  eng::Ref<eng::Node> treeBoxRt;  ///< the strip of repeating road tiles
  eng::Ref<RoadWarGameMg> game;

  void Update() override;
};

}  // namespace RoadWarGame
