#pragma once
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace BullFightGame {

/// A small pool of rings that spread from where a finger lands, in the tapping side's colour.
/// The oldest ring is reused when every ring is still spreading.
class TapRipples : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Node>> rings;

  /// Spreads a ring from the canvas point.
  void Show(eng::Vec2 point, bool red);

 private:
  size_t next_ = 0;
};

}  // namespace BullFightGame
