/*
 * Turns one finger's canvas position into a stick direction. A press claims the pointer and places
 * the base; drag events and the per-frame update then feed the finger's position to Follow, which
 * may move the base and sets the direction. An up event, a vanished pointer or disabling ends in
 * Release, which drops the claim and zeroes the direction.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiPointer.h"

namespace eng {

bool Joystick::RaycastHit(Vec2 canvasPoint) const { return UiRectHit(node(), canvasPoint); }

Vec2 Joystick::RestCentre() const { return node()->rectMin() + node()->size() * 0.5f; }

float Joystick::CanvasRadius() const { return radius_ * node()->WorldMatrix().Scale().x; }

void Joystick::OnPointerDown(PointerEventData& e) {
  if (pointerId_ || !CanvasGroup::AllowsInteraction(node())) return;
  pointerId_ = e.pointerId;
  base_ = kind_ == JoystickKind::Fixed ? RestCentre() : node()->InverseTransformPoint(e.position);
  Follow(e.position);
}

void Joystick::OnPointerUp(PointerEventData& e) {
  if (pointerId_ == e.pointerId) Release();
}

void Joystick::OnDrag(PointerEventData& e) {
  if (pointerId_ == e.pointerId) Follow(e.position);
}

// Drag events start only past the drag threshold; the stick moves before that too.
void Joystick::Update() {
  if (!pointerId_) return;
  if (auto pos = HeldPointerPosition(Engine::Get().input(), *pointerId_)) Follow(*pos);
  else Release();  // the finger went without an up reaching us (focus lost, node moved)
}

void Joystick::Follow(Vec2 canvasPoint) {
  float r = CanvasRadius();
  // A zero radius or node scale would divide by zero below; the direction keeps its last value.
  if (r <= 0) return;
  Vec2 offset = (canvasPoint - node()->TransformPoint(base_)) / r;
  float length = offset.Length();
  if (length > 1) {
    // With r = 100 and the finger 150 right of the base, the base moves 50 right, leaving the
    // finger exactly on the rim.
    if (kind_ == JoystickKind::Dynamic)
      base_ = node()->InverseTransformPoint(canvasPoint - offset.Normalized() * r);
    offset = offset / length;
  }
  direction_ = length < deadZone_ ? Vec2{} : offset;
}

void Joystick::Release() {
  pointerId_.reset();
  direction_ = {};
}

Vec2 Joystick::knobCentre() const {
  // With radius 120 and knob 55 the knob's centre travels at most 65, so its edge meets the rim.
  const float travel = std::max(radius_ - knobRadius_, 0.f) / std::max(radius_, 1e-6f);
  const Vec2 knobCanvas = node()->TransformPoint(baseCentre()) + direction_ * (CanvasRadius() * travel);
  return node()->InverseTransformPoint(knobCanvas);
}

void Joystick::OnDraw(DrawList& list) {
  if (!baseVisible()) return;
  float alpha = CanvasGroup::PendingAlpha(this);
  list.Circle(baseCentre(), radius_, baseColor_.WithAlpha(baseColor_.a * alpha));
  list.Circle(knobCentre(), knobRadius_, knobColor_.WithAlpha(knobColor_.a * alpha));
}

}  // namespace eng
