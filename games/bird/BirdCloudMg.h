#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace BirdGame {

/// The clouds behind the lane: two stacked strips scroll down while play runs and jump back
/// by one strip, so the sky never ends.
class BirdCloudMg : public eng::Component {
 public:
  eng::Ref<eng::Node> cloudRt;
  int speed = 1000;

  void Update() override;
};

}  // namespace BirdGame
