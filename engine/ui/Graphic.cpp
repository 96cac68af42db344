#include "engine/ui/Graphic.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiPointer.h"

namespace eng {

bool Graphic::RaycastHit(Vec2 canvasPoint) const { return raycastTarget_ && UiRectHit(node(), canvasPoint); }

Color Graphic::Faded(Color other) const {
  Color c = other * stateTint_;
  if (&other != &color_) c.a *= color_.a;
  c.a *= CanvasGroup::PendingAlpha(this);
  return c;
}

}  // namespace eng
