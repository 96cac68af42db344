#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
}

namespace TankGame {

/// The pop where a shell ends: grows from nothing to full size while it fades to a random
/// opacity, then removes itself.
class TriggerAniMg : public eng::Component {
 public:
  eng::Ref<eng::Image> image;

  /// point in the parent's units.
  void Init(float time, eng::Vec2 point);
};

}  // namespace TankGame
