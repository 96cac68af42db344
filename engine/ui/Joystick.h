#pragma once
#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace eng {

/// Fixed: the base stays at the centre of the zone. Floating: the base appears where the
/// finger goes down and hides when it comes up. Dynamic: floating, and the base is dragged
/// along when the finger pulls beyond the radius.
enum class JoystickKind { Fixed, Floating, Dynamic };

/// An on-screen stick. The node's rectangle is the zone a finger may go down in; from then
/// on the stick follows that finger (and only that one) wherever it goes, from its very first
/// movement, until it comes up, which recentres the stick. The direction is measured on the
/// canvas, so pushing straight up reads (0, 1) however the zone is turned, and it is the
/// offset from the base divided by the radius: never longer than 1.
class Joystick : public Component,
                 public IRaycastTarget,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IDragHandler {
 public:
  JoystickKind kind() const { return kind_; }
  void SetKind(JoystickKind k) { kind_ = k; }
  /// Base radius in the node's local units: a finger this far from the centre pushes fully.
  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r; }
  void SetKnobRadius(float r) { knobRadius_ = r; }
  /// Offsets shorter than this share of the radius read as zero.
  void SetDeadZone(float share) { deadZone_ = Clamp01(share); }
  void SetColors(Color base, Color knob) { baseColor_ = base; knobColor_ = knob; }

  Vec2 direction() const { return direction_; }
  float horizontal() const { return direction_.x; }
  float vertical() const { return direction_.y; }
  bool held() const { return pointerId_.has_value(); }
  /// Where the base is drawn, in the node's local space.
  Vec2 baseCentre() const { return held() ? base_ : RestCentre(); }
  bool baseVisible() const { return kind_ == JoystickKind::Fixed || held(); }
  /// Where the knob is drawn, in the node's local space: pushed fully, it rests against the
  /// inside of the base's rim, never past it.
  Vec2 knobCentre() const;

  bool RaycastHit(Vec2 canvasPoint) const override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void Update() override;
  void OnDisable() override { Release(); }
  void OnDraw(DrawList& list) override;

 private:
  Vec2 RestCentre() const;
  /// The radius as seen on the canvas.
  float CanvasRadius() const;
  void Follow(Vec2 canvasPoint);
  void Release();

  JoystickKind kind_ = JoystickKind::Fixed;
  float radius_ = 120, knobRadius_ = 55, deadZone_ = 0;
  Color baseColor_{1, 1, 1, 0.35f}, knobColor_{1, 1, 1, 0.8f};
  std::optional<int> pointerId_;
  Vec2 base_, direction_;  ///< base_ holds only while held
};

}  // namespace eng
