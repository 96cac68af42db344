#pragma once
#include "engine/base/Color.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace eng {

/// Base of everything the UI draws (Image, Text): a colour, and whether pointers hit it.
/// A graphic is hit inside its node's rectangle when raycastTarget is on, whatever its alpha
/// (an invisible image is a common tap area), unless a CanvasGroup above lets pointers
/// through or a RectMask above hides the point.
class Graphic : public Component, public IRaycastTarget {
 public:
  explicit Graphic(bool raycastTarget = true) : raycastTarget_(raycastTarget) {}

  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on);
  /// Multiplies the colour while drawing, apart from the colour itself, so a button's pressed
  /// or disabled look never fights with code that sets the colour.
  Color stateTint() const { return stateTint_; }
  void SetStateTint(Color t) { stateTint_ = t; }

  bool RaycastHit(Vec2 canvasPoint) const override;

 protected:
  /// The colour to draw with: colour, state tint and any group alpha still to come.
  Color DrawColor() const;
  /// Another colour of the same graphic (outline, shadow), tinted and faded along with it.
  Color Faded(Color other) const;

 private:
  Color color_ = Color::White();
  Color stateTint_ = Color::White();
  bool raycastTarget_;
};

}  // namespace eng
