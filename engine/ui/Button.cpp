/*
 * Tracks the pointers that hold a button and derives its scale and tint from them. Down and up
 * events add and remove entries in presses_, then RefreshLook works out the look afresh from those
 * entries, the current pointer positions and the interactable state. SetLook acts only when the
 * look changes, so the node's scale is touched once per change.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiPointer.h"

namespace eng {

void Button::SetInteractable(bool on) {
  interactable_ = on;
  RefreshLook();
}

bool Button::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(node()); }

Graphic* Button::targetGraphic() const {
  if (Graphic* g = target_.get()) return g;
  return node()->GetComponent<Graphic>();
}

void Button::CancelPress(int pointerId) {
  // The entry is marked, not erased, so OnPointerUp still finds it and fires onUp.
  for (Press& p : presses_)
    if (p.pointerId == pointerId) p.cancelled = true;
  RefreshLook();
}

void Button::OnPointerDown(PointerEventData& e) {
  if (!IsInteractable()) return;
  presses_.push_back({e.pointerId, false});
  RefreshLook();
  onDown();
}

void Button::OnPointerUp(PointerEventData& e) {
  auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointerId == e.pointerId; });
  // A pointer that went down while the button was not interactable, or before OnDisable, has no
  // entry and fires no onUp.
  if (it == presses_.end()) return;
  presses_.erase(it);
  // The rest scale comes back before the event system checks where the finger came up.
  RefreshLook();
  onUp();
}

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick();
}

void Button::OnDisable() {
  // Must come before RefreshLook: with no presses left the look is not pressed, and the rest scale
  // returns.
  presses_.clear();
  RefreshLook();
}

bool Button::PressedLook() const {
  if (!IsInteractable()) return false;
  const Input& input = Engine::Get().input();
  for (const Press& p : presses_) {
    if (p.cancelled) continue;
    if (auto pos = HeldPointerPosition(input, p.pointerId); pos && OverAtRest(*pos)) return true;
  }
  return false;
}

// Judged at the rest scale, so a finger near the edge does not flicker the button in and out.
bool Button::OverAtRest(Vec2 canvasPoint) const {
  Vec2 local = node()->InverseTransformPoint(canvasPoint);
  // The shrunken node makes local coordinates read too large. At 0.92, a point 95 from the origin
  // at rest reads about 103.3, and multiplying brings back 95.
  if (lookPressed_) local *= pressedScale_;
  Vec2 min = node()->rectMin(), max = min + node()->size();
  return local.x >= min.x && local.y >= min.y && local.x <= max.x && local.y <= max.y;
}

void Button::RefreshLook() {
  SetLook(PressedLook());
  if (Graphic* g = targetGraphic())
    g->SetStateTint(!IsInteractable() ? kDisabledTint : lookPressed_ ? kPressedTint : Color::White());
}

void Button::SetLook(bool pressed) {
  if (pressed == lookPressed_) return;
  lookPressed_ = pressed;
  if (pressed) {
    // Read before shrinking; the equality check above keeps an already shrunken scale from being
    // taken as the rest scale.
    restScale_ = node()->localScale();
    node()->SetLocalScale(restScale_ * pressedScale_);
  } else {
    node()->SetLocalScale(restScale_);
  }
}

}  // namespace eng
