#pragma once
#include <optional>

#include "engine/base/Signal.h"
#include "engine/base/Vec2.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace eng {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value in [min, max] picked along the node's rectangle. A press on the track jumps the
/// value to the finger; a press on the handle keeps the finger's offset from it; either way
/// the value follows the finger from its first movement until it comes up. The fill rect
/// stretches from the start to the value and the handle rect sits at it (both through their
/// anchors, in their parent's rectangle). The hit area is the graphics of the slider's nodes.
class Slider : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
 public:
  /// Every change of the value, also those made by code through SetValue.
  Signal<float> onValueChanged;
  Signal<> onDown;
  Signal<> onUp;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetRange(float min, float max);
  /// The value as a fraction of the range, 0..1.
  float normalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(Lerp(min_, max_, t)); }
  SliderDirection direction() const { return direction_; }
  void SetDirection(SliderDirection d);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool isPressed() const { return pointerId_.has_value(); }

  void SetFillRect(Node* fill);
  void SetHandleRect(Node* handle);

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void Update() override;
  void OnDisable() override { pointerId_.reset(); }

 private:
  bool Horizontal() const { return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft; }
  bool Reversed() const { return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom; }
  /// Where along the track (0 at the start, 1 at the end) the canvas point lies.
  float TrackFraction(Vec2 canvasPoint) const;
  void FollowPointer(Vec2 canvasPoint);
  void Set(float v, bool notify);
  void UpdateVisuals();

  float min_ = 0, max_ = 1, value_ = 0;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  bool interactable_ = true;
  std::optional<int> pointerId_;
  float grabOffset_ = 0;  ///< track fraction between the finger and the handle when grabbed
  Ref<Node> fill_, handle_;
};

}  // namespace eng
