/*
 * Answers whether a point can hit a node and where a held pointer is now.
 */
#include "engine/ui/UiPointer.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace eng {

bool UiRectHit(const Node* node, Vec2 canvasPoint) {
  return node->ContainsWorldPoint(canvasPoint) && CanvasGroup::BlocksRaycasts(node) &&
         RectMask::Reveals(node, canvasPoint);
}

std::optional<Vec2> HeldPointerPosition(const Input& input, int pointerId) {
  // Any negative id is read as the mouse.
  if (pointerId < 0) {
    if (!input.GetMouseButton()) return std::nullopt;
    return input.mousePosition();
  }
  for (const Touch& t : input.touches())
    if (t.id == pointerId) {
      // A finger can still be listed in the frame it lifts; it no longer counts as held, which
      // leaves its last position to the up event.
      if (t.phase == TouchPhase::Ended) return std::nullopt;
      return t.position;
    }
  return std::nullopt;
}

}  // namespace eng
