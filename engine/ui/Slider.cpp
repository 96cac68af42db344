/*
 * Turns pointer positions into a value and the value into anchors. One pointer at a time owns the
 * slider, from its press until its release or until the component is disabled. Its position
 * becomes a track fraction, loses the grab offset and reaches Set, where each change of the value
 * is clamped, shown and then signalled.
 */
#include "engine/ui/Slider.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiPointer.h"

namespace eng {
namespace {
// Anchors move; size delta and anchored position stay, as a laid-out child expects.
void SetAnchorsKeepingOffsets(Node* n, Vec2 min, Vec2 max) {
  Vec2 sizeDelta = n->sizeDelta(), pos = n->anchoredPosition();
  n->SetAnchors(min, max);
  n->SetSizeDelta(sizeDelta);
  n->SetAnchoredPosition(pos);
}
}  // namespace

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

// A max below min collapses the range to min. The value is clamped again and signalled only if
// that changes it; a kept value still moves on screen, as 4 goes from 0.4 of 0..10 to 0.8 of 0..5.
void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max < min ? min : max;
  Set(value_, true);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.f; }

void Slider::SetDirection(SliderDirection d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::SetFillRect(Node* fill) {
  fill_ = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(Node* handle) {
  handle_ = handle;
  UpdateVisuals();
}

// The visuals are refreshed even for an equal value, which SetRange relies on. The signal comes
// last, so listeners find the new value and anchors in place.
void Slider::Set(float v, bool notify) {
  v = Clamp(v, min_, max_);
  bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged(value_);
}

// Not clamped: a point beyond the track gives less than 0 or more than 1. On a RightToLeft track
// 200 wide, a local x of 50 gives 1 - 0.25 = 0.75.
float Slider::TrackFraction(Vec2 canvasPoint) const {
  Vec2 local = node()->InverseTransformPoint(canvasPoint) - node()->rectMin();
  Vec2 size = node()->size();
  float t = Horizontal() ? (size.x > 0 ? local.x / size.x : 0) : (size.y > 0 ? local.y / size.y : 0);
  return Reversed() ? 1 - t : t;
}

void Slider::OnPointerDown(PointerEventData& e) {
  // A second finger is ignored while another holds the slider.
  if (!interactable_ || !CanvasGroup::AllowsInteraction(node()) || pointerId_) return;
  pointerId_ = e.pointerId;
  grabOffset_ = 0;
  Node* handle = handle_.get();
  if (handle && handle->activeInHierarchy() && handle->ContainsWorldPoint(e.position))
    grabOffset_ = TrackFraction(e.position) - normalizedValue();
  // Listeners of onDown still read the value from before the press moves it.
  onDown();
  FollowPointer(e.position);
}

void Slider::OnPointerUp(PointerEventData& e) {
  if (pointerId_ != e.pointerId) return;
  // The last position counts before the pointer is let go, so onUp listeners see the final value
  // and isPressed() already false.
  FollowPointer(e.position);
  pointerId_.reset();
  onUp();
}

void Slider::OnDrag(PointerEventData& e) {
  if (pointerId_ == e.pointerId) FollowPointer(e.position);
}

// Drag events start only past the drag threshold; the finger is followed before that too.
void Slider::Update() {
  if (!pointerId_) return;
  if (auto pos = HeldPointerPosition(Engine::Get().input(), *pointerId_)) FollowPointer(*pos);
}

void Slider::FollowPointer(Vec2 canvasPoint) {
  // With the handle at 0.5 grabbed at 0.55, the offset of 0.05 is taken off again and the value
  // stays at 0.5.
  SetNormalizedValue(Clamp01(TrackFraction(canvasPoint) - grabOffset_));
}

// Only the anchors along the track change. At t = 0.25 a reversed slider fills from 0.75 to 1 and
// puts its handle at 0.75.
void Slider::UpdateVisuals() {
  float t = normalizedValue();
  int axis = Horizontal() ? 0 : 1;
  auto along = [axis](Vec2 v, float x) { (axis == 0 ? v.x : v.y) = x; return v; };
  if (Node* fill = fill_.get()) {
    Vec2 lo = along(fill->anchorMin(), Reversed() ? 1 - t : 0);
    Vec2 hi = along(fill->anchorMax(), Reversed() ? 1 : t);
    SetAnchorsKeepingOffsets(fill, lo, hi);
  }
  if (Node* handle = handle_.get()) {
    float at = Reversed() ? 1 - t : t;
    SetAnchorsKeepingOffsets(handle, along(handle->anchorMin(), at), along(handle->anchorMax(), at));
  }
}

}  // namespace eng
