#pragma once
#include <optional>

#include "engine/base/Signal.h"
#include "engine/base/Vec2.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace eng {

/// A viewport (this node's rectangle, clipped by a RectMask it adds if missing) over a larger
/// content node, its direct child, which a finger drags along the enabled axes. Let go, the
/// content glides on and slows down; pulled past an edge it stretches with growing resistance
/// and springs back. A tap on an entry still reaches the entry: the event system gives the
/// drag to the scroll view only once the finger has moved past its drag threshold. (It takes
/// no pointer downs on purpose: an entry that only handles clicks must keep its press.)
/// normalizedPosition is 0..1 on each axis: x = 0 shows the left end, y = 1 shows the top.
class ScrollView : public Component,
                   public IRaycastTarget,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  static constexpr float kElasticity = 0.1f;         ///< seconds to spring back, roughly
  static constexpr float kDecelerationRate = 0.135f; ///< share of the speed kept per second
  static constexpr float kScrollStep = 160.f;         ///< content moved per wheel notch
  static constexpr float kRevealSeconds = 0.12f;      ///< a Reveal's glide, roughly

  /// The normalized position whenever the content moves.
  Signal<Vec2> onValueChanged;

  Node* content() const { return content_.get(); }
  void SetContent(Node* content);
  bool vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  bool elastic() const { return elastic_; }
  void SetElastic(bool on) { elastic_ = on; }

  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x);
  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragPointer_.has_value(); }
  /// Glides the content until the descendant lies inside the viewport, a margin clear of its
  /// edges (or as far as the content's bounds allow). A drag or the wheel takes over at once.
  void Reveal(Node* descendant, float margin = 40);
  /// A Reveal is still gliding.
  bool revealing() const { return revealTarget_.has_value(); }

  bool RaycastHit(Vec2 canvasPoint) const override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  /// Moves the content by whole steps per notch, kept within its bounds (a wheel has no
  /// spring to let go of); ignored while a finger drags.
  void OnScroll(PointerEventData& e, Vec2 notches) override;
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
  };
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  /// How far the content, moved by delta, would have to move back to lie within its bounds.
  Vec2 OffsetOutOfBounds(Vec2 delta) const;
  Vec2 LocalPoint(Vec2 canvasPoint) const;
  Vec2 Axes() const { return {horizontal_ ? 1.f : 0.f, vertical_ ? 1.f : 0.f}; }
  void MoveContentTo(Vec2 localPosition);
  void Glide(float dt);
  void GlideToReveal(float dt);

  Ref<Node> content_;
  bool vertical_ = true, horizontal_ = false, inertia_ = true, elastic_ = true;
  std::optional<int> dragPointer_;
  std::optional<Vec2> revealTarget_;  ///< content position a Reveal glides to
  Vec2 pointerStart_, contentStart_, velocity_, previousPosition_;
  Vec2 lastReported_{-1, -1};
};

}  // namespace eng
