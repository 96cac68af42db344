#pragma once
#include "engine/scene/Component.h"

namespace eng {
class Image;
}

namespace WhackamoleGame {

/// The ripple left by a tap: grows from nothing to full size while fading in to a random
/// opacity, then hides itself for reuse (pooling) or goes away.
class TriggerAniMg : public eng::Component {
 public:
  eng::Ref<eng::Image> image;

  void Init(float time, bool pooling);
};

}  // namespace WhackamoleGame
