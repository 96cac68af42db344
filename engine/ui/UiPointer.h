#pragma once
#include <optional>

#include "engine/base/Vec2.h"

namespace eng {

class Input;
class Node;

/// True when a pointer at the canvas point may hit the node: the point lies in its rectangle,
/// every enabled CanvasGroup from the node up blocks raycasts, and no RectMask above hides it.
/// The shared hit rule of every widget that is a raycast target.
bool UiRectHit(const Node* node, Vec2 canvasPoint);

/// Where the pointer with this id (a finger, or -1 for the mouse) is now, while it is held.
/// Widgets that follow a finger from its very first movement read it here each frame, since
/// drag events only start past the event system's drag threshold.
std::optional<Vec2> HeldPointerPosition(const Input& input, int pointerId);

}  // namespace eng
