#pragma once
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"

namespace eng {

class Node;

/// The pointer id of the mouse; fingers have their own ids from 0 up.
constexpr int kMousePointerId = -1;

/// What a UI element learns about one pointer (a finger or the mouse, id -1).
struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       ///< canvas point now
  Vec2 pressPosition;  ///< where it went down
  Vec2 delta;          ///< movement since the last event
  bool dragging = false;
  Ref<Node> pressNode;  ///< the node that received the down
  Ref<Node> dragNode;   ///< the node that received begin-drag
};

// A component implements the handlers it cares about. Events go to the nearest node, from the
// element under the pointer up through its ancestors, that has a component of that kind.
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData&) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData&) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
/// Wheel and touchpad scrolling over the element, in notches (positive y: towards the top).
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData&, Vec2 notches) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };

/// Makes a node hittable by pointers (images and texts with raycastTarget on).
struct IRaycastTarget {
  virtual ~IRaycastTarget() = default;
  virtual bool RaycastHit(Vec2 canvasPoint) const = 0;
};

}  // namespace eng
