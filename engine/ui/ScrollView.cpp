/*
 * Scrolls a content node inside this node's rectangle by changing the content's local position.
 * Dragging, the wheel, the normalized setters and the glides each work out a position and hand it
 * to MoveContentTo, with OffsetOutOfBounds supplying the correction back to the edges. LateUpdate
 * runs one motion per frame: measuring the speed of a held drag, else gliding to a reveal target,
 * else inertia and spring-back. These share velocity_, so a released drag passes its speed on.
 * Afterwards it reports the normalized position if that changed.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiPointer.h"

namespace eng {
namespace {
float Axis(const Vec2& v, int i) { return i == 0 ? v.x : v.y; }
float& Axis(Vec2& v, int i) { return i == 0 ? v.x : v.y; }

/// The resistance of an over-pull: the further past the edge, the less the content follows.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  float sign = overStretch < 0 ? -1.f : 1.f;
  // In a view of 400, a pull of 100 past the edge shows about 48; the result approaches the view
  // size but does not reach it.
  return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

/// A critically damped spring from current towards target; speed is carried between calls.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  float omega = 2 / smoothTime, x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  if ((target - current > 0) == (out > target)) {  // never overshoot
    out = target;
    speed = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}
}  // namespace

void ScrollView::SetContent(Node* content) { content_ = content; }

void ScrollView::Awake() {
  if (!node()->GetComponent<RectMask>()) node()->AddComponent<RectMask>();
}

bool ScrollView::RaycastHit(Vec2 canvasPoint) const { return UiRectHit(node(), canvasPoint); }

Vec2 ScrollView::LocalPoint(Vec2 canvasPoint) const { return node()->InverseTransformPoint(canvasPoint); }

ScrollView::Bounds ScrollView::ViewBounds() const {
  Vec2 min = node()->rectMin();
  return {min, min + node()->size()};
}

// Gives the content's box in this node's local space, which holds when the content is its direct
// child. Scale is counted, rotation is not.
ScrollView::Bounds ScrollView::ContentBounds() const {
  Node* c = content_.get();
  Vec2 scale = c->localScale();
  Vec2 min = c->localPosition() + c->rectMin() * scale;
  return {min, min + c->size() * scale};
}

// Content shorter than the view rests against the top (vertical) and the left (horizontal).
Vec2 ScrollView::OffsetOutOfBounds(Vec2 delta) const {
  // Shifting the box by delta tests a move before it is made. The result is what must be added to
  // that move: with the view's top at 200 and the content's top at 100, a vertical scroll gets
  // +100.
  Bounds view = ViewBounds(), content = ContentBounds();
  content.min += delta;
  content.max += delta;
  Vec2 offset;
  if (horizontal_) {
    if (content.size().x <= view.size().x || content.min.x > view.min.x) offset.x = view.min.x - content.min.x;
    else if (content.max.x < view.max.x) offset.x = view.max.x - content.max.x;
  }
  if (vertical_) {
    if (content.size().y <= view.size().y || content.max.y < view.max.y) offset.y = view.max.y - content.max.y;
    else if (content.min.y > view.min.y) offset.y = view.min.y - content.min.y;
  }
  return offset;
}

Vec2 ScrollView::normalizedPosition() const {
  if (!content_) return {0, 1};
  Bounds view = ViewBounds(), content = ContentBounds();
  // 0 is the left or bottom end and 1 the right or top. With the view's lower edge at 0, the
  // content's at -300 and 600 hidden, y is 0.5. An axis with nothing hidden keeps its default,
  // left or top.
  Vec2 hidden = content.size() - view.size(), out{0, 1};
  if (hidden.x > 0) out.x = Clamp01((view.min.x - content.min.x) / hidden.x);
  if (hidden.y > 0) out.y = Clamp01((view.min.y - content.min.y) / hidden.y);
  return out;
}

void ScrollView::SetNormalizedPosition(Vec2 p) {
  SetHorizontalNormalizedPosition(p.x);
  SetVerticalNormalizedPosition(p.y);
}

void ScrollView::SetVerticalNormalizedPosition(float y) {
  Node* c = content_.get();
  if (!c) return;
  Bounds view = ViewBounds(), content = ContentBounds();
  float hidden = content.size().y - view.size().y;
  if (hidden <= 0) return;
  float wantedMin = view.min.y - Clamp01(y) * hidden;
  // Moves by the difference between the edges, because the local position is the content's pivot,
  // not its lower corner.
  MoveContentTo(c->localPosition() + Vec2{0, wantedMin - content.min.y});
  velocity_.y = 0;
  // A glide left running would pull the content away from the position just set.
  revealTarget_.reset();
}

void ScrollView::SetHorizontalNormalizedPosition(float x) {
  Node* c = content_.get();
  if (!c) return;
  Bounds view = ViewBounds(), content = ContentBounds();
  float hidden = content.size().x - view.size().x;
  if (hidden <= 0) return;
  float wantedMin = view.min.x - Clamp01(x) * hidden;
  MoveContentTo(c->localPosition() + Vec2{wantedMin - content.min.x, 0});
  velocity_.x = 0;
}

void ScrollView::OnBeginDrag(PointerEventData& e) {
  if (!content_ || dragPointer_ || !CanvasGroup::AllowsInteraction(node())) return;
  dragPointer_ = e.pointerId;
  // The drag is measured from these fixed starting points rather than summed event by event, so
  // the damping at the edges does not build up and the content returns with the finger.
  pointerStart_ = LocalPoint(e.position);
  contentStart_ = content_->localPosition();
  previousPosition_ = contentStart_;
  velocity_ = {};
  revealTarget_.reset();
  // The finger now scrolls; the entry it went down on no longer looks pressed.
  if (Node* pressed = e.pressNode.get())
    if (auto* button = pressed->GetComponent<Button>()) button->CancelPress(e.pointerId);
}

void ScrollView::OnDrag(PointerEventData& e) {
  Node* c = content_.get();
  if (!c || dragPointer_ != e.pointerId) return;
  Vec2 wanted = contentStart_ + (LocalPoint(e.position) - pointerStart_) * Axes();
  Vec2 offset = OffsetOutOfBounds(wanted - c->localPosition());
  Bounds view = ViewBounds();
  for (int i = 0; i < 2; ++i) {
    // o points back to the edge. Pulled 100 too far in a view of 400, o is -100 and the elastic
    // correction about -52, leaving 48 showing.
    float o = Axis(offset, i);
    if (o == 0) continue;
    // Elastic: the over-pull shows damped; otherwise the content stops at the edge.
    Axis(wanted, i) += elastic_ ? o - RubberDelta(o, Axis(view.size(), i)) : o;
  }
  MoveContentTo(wanted);
}

void ScrollView::OnEndDrag(PointerEventData& e) {
  // velocity_ is kept, so Glide can carry the content on from here.
  if (dragPointer_ == e.pointerId) dragPointer_.reset();
}

void ScrollView::OnScroll(PointerEventData&, Vec2 notches) {
  Node* c = content_.get();
  if (!c || dragPointer_ || !CanvasGroup::AllowsInteraction(node())) return;
  // Turning the wheel towards the player brings up what lies below: the content rises.
  Vec2 delta = Vec2{-notches.x, -notches.y} * kScrollStep * Axes();
  // Only the part of the step that stays in bounds: an edge already past stays where it is.
  Vec2 offset = OffsetOutOfBounds(delta) - OffsetOutOfBounds({});
  velocity_ = {};
  revealTarget_.reset();
  // With 30 left before the edge, a step of 50 gets a correction of -20 and moves 30; a further
  // step outwards cancels to nothing.
  if (delta + offset != Vec2{}) MoveContentTo(c->localPosition() + delta + offset);
}

void ScrollView::Reveal(Node* descendant, float margin) {
  Node* c = content_.get();
  if (!c || !descendant || dragPointer_) return;
  // Judged from where a glide already under way is heading, so quick presses add up.
  const Vec2 ahead = revealTarget_.value_or(c->localPosition()) - c->localPosition();
  const Vec2 min = descendant->rectMin(), size = descendant->size();
  // Starts inside out so that the first corner replaces both. Four corners are needed because the
  // descendant may be turned relative to the view.
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 corner : {min, min + Vec2{size.x, 0}, min + Vec2{0, size.y}, min + size}) {
    Vec2 p = LocalPoint(descendant->TransformPoint(corner)) + ahead;
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  const Bounds view = ViewBounds();
  // Starts from the pending distance, already included in lo and hi, so move is the whole way from
  // the current position.
  Vec2 move = ahead;
  for (int i = 0; i < 2; ++i) {
    if (Axis(Axes(), i) == 0) continue;
    const float top = Axis(view.max, i) - margin, bottom = Axis(view.min, i) + margin;
    // With the view's top at 200 and a margin of 10, an entry reaching 230 moves by -40. When an
    // entry is too big for the view, its top or right edge wins.
    if (Axis(hi, i) > top) Axis(move, i) += top - Axis(hi, i);
    else if (Axis(lo, i) < bottom) Axis(move, i) += bottom - Axis(lo, i);
  }
  // Limits the destination to the content's ends, so the margin around a first or last entry does
  // not open a gap.
  move += OffsetOutOfBounds(move);
  if (move == Vec2{}) revealTarget_.reset();
  else revealTarget_ = c->localPosition() + move;
}

void ScrollView::GlideToReveal(float dt) {
  Node* c = content_.get();
  Vec2 pos = c->localPosition();
  for (int i = 0; i < 2; ++i)
    Axis(pos, i) = SmoothDamp(Axis(pos, i), Axis(*revealTarget_, i), Axis(velocity_, i), kRevealSeconds, dt);
  // The spring only closes in on its target, so the last half unit is snapped and the glide ends.
  if (Vec2::Distance(pos, *revealTarget_) < 0.5f) {
    pos = *revealTarget_;
    revealTarget_.reset();
    velocity_ = {};
  }
  MoveContentTo(pos);
}

void ScrollView::OnDisable() {
  revealTarget_.reset();
  // A pointer left claimed would make OnBeginDrag refuse later drags.
  dragPointer_.reset();
  velocity_ = {};
}

void ScrollView::LateUpdate() {
  Node* c = content_.get();
  if (!c) return;
  // Unscaled time keeps scrolling independent of the game's time scale.
  float dt = Engine::Get().time().unscaledDeltaTime();
  if (dragPointer_ && dt > 0) {
    Vec2 now = c->localPosition();
    // Smooths the finger's speed: a frame of 0.02 s moves it a fifth of the way to the new
    // reading. A finger held still before lifting lets it fade, so the content is not flung.
    velocity_ = Vec2::Lerp(velocity_, (now - previousPosition_) / dt, std::min(1.f, dt * 10));
    previousPosition_ = now;
  } else if (revealTarget_ && dt > 0) {
    GlideToReveal(dt);
  } else if (!dragPointer_) {
    Glide(dt);
  }
  Vec2 p = normalizedPosition();
  if (p != lastReported_) {
    // Stored before the callback, so a move made by a listener is noticed on the next frame.
    lastReported_ = p;
    onValueChanged(p);
  }
}

void ScrollView::Glide(float dt) {
  if (dt <= 0) return;
  Node* c = content_.get();
  Vec2 pos = c->localPosition(), offset = OffsetOutOfBounds({});
  for (int i = 0; i < 2; ++i) {
    float& v = Axis(velocity_, i);
    if (elastic_ && Axis(offset, i) != 0) {
      // Position plus offset is the edge itself, so the spring pulls there, starting with whatever
      // speed the content arrived with.
      Axis(pos, i) = SmoothDamp(Axis(pos, i), Axis(pos, i) + Axis(offset, i), v, kElasticity, dt);
      if (std::fabs(v) < 1) v = 0;
    } else if (inertia_) {
      // Raising the rate to dt makes the slowdown independent of frame rate: two half steps equal
      // one full step.
      v *= std::pow(kDecelerationRate, dt);
      if (std::fabs(v) < 1) v = 0;
      Axis(pos, i) += v * dt;
    } else {
      v = 0;
    }
  }
  // Inertia may have crossed an edge in this step. Without elasticity that is undone at once; with
  // it, the spring takes over next frame.
  if (!elastic_) pos += OffsetOutOfBounds(pos - c->localPosition());
  if (pos != c->localPosition()) MoveContentTo(pos);
}

// Does not check content_; callers must have done so.
void ScrollView::MoveContentTo(Vec2 localPosition) { content_->SetLocalPosition(localPosition); }

}  // namespace eng
