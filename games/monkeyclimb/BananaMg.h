#pragma once
#include <functional>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {
class CanvasGroup;
}

namespace MonkeyJumping {

/// The banana on a side's top plank and its flight to the monkey that reached it.
class BananaMg : public eng::Component {
 public:
  eng::Ref<eng::Node> bananaRt;
  eng::Ref<eng::CanvasGroup> canvasGroup;
  float homeY = 1554;
  float rise = 200, riseTime = 0.5f, flyTime = 0.5f;

  /// Back on the plank, whole and opaque; a flight still running is dropped.
  void Init();
  /// Up by `rise`, then to the point (in the column) while shrinking and fading, then done().
  void OnGet(eng::Vec2 point, std::function<void()> done);
};

}  // namespace MonkeyJumping
