/*
 * Decides whether a graphic can be hit and mixes its drawing colours from the base colour, the
 * state tint and the group alpha still pending.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiPointer.h"

namespace eng {

bool Graphic::RaycastHit(Vec2 canvasPoint) const { return raycastTarget_ && UiRectHit(node(), canvasPoint); }

void Graphic::SetRaycastTarget(bool on) {
  if (raycastTarget_ == on) return;
  raycastTarget_ = on;
  Node::MarkTreeChanged();
}

Color Graphic::DrawColor() const {
  Color c = color_ * stateTint_;
  c.a *= CanvasGroup::PendingAlpha(this);
  return c;
}

Color Graphic::Faded(Color other) const {
  Color c = other * stateTint_;
  // Only the alpha of color_ counts here, so recolouring a graphic leaves its shadow's hue alone.
  c.a *= color_.a * CanvasGroup::PendingAlpha(this);
  return c;
}

}  // namespace eng
