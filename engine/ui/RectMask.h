#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {

/// Clips what the node's descendants draw to the node's rectangle, and hides from pointers
/// whatever of them lies outside it (a list entry scrolled out of view takes no taps).
class RectMask : public Component {
 public:
  void OnDraw(DrawList& list) override;
  void OnDrawAfterChildren(DrawList& list) override;

  /// False when an enabled mask above the node (the node's own included) hides the point.
  static bool Reveals(const Node* node, Vec2 canvasPoint);
};

}  // namespace eng
