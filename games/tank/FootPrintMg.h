#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
}

namespace TankGame {

/// A track mark left behind a tank: shown at a point and angle, fades out, then hides itself
/// for reuse.
class FootPrintMg : public eng::Component {
 public:
  eng::Ref<eng::Image> image;

  bool Free() const;
  /// point in the parent's units; deg counter-clockwise.
  void Init(eng::Vec2 point, float time, float deg);
};

}  // namespace TankGame
