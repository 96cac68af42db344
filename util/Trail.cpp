/*
 * Each LateUpdate drops points that are too old, asks Head for the current place and puts it at
 * the front of the list. OnDraw converts the points to the drawing node's local space and passes
 * them to each band.
 */
#include "util/Trail.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace dp {

std::optional<eng::Vec2> Trail::Head() const {
  if (!emitting) return std::nullopt;
  if (source) return source();
  if (target) return target->activeInHierarchy() ? std::optional(target->position()) : std::nullopt;
  return node()->position();
}

void Trail::LateUpdate() {
  const double now = eng::Engine::Get().time().time();
  // Done before the head is looked up, so old points still expire while nothing new is laid.
  if (seconds > 0) std::erase_if(points_, [&](const Point& p) { return now - p.time > seconds; });
  const std::optional<eng::Vec2> head = Head();
  if (!head) {
    if (seconds <= 0) points_.clear();
    return;
  }
  if (!points_.empty()) {
    // Measured from the last laid point, not the last frame, so slow moves add up: with minStep 2,
    // three steps of 0.8 make 2.4 and lay a point.
    const float moved = eng::Vec2::Distance(points_.front().at, *head);
    if (breakDistance > 0 && moved > breakDistance) points_.clear();
    else if (moved < minStep) return;
  }
  points_.insert(points_.begin(), Point{*head, now});
  if (maxPoints > 0 && int(points_.size()) > maxPoints) points_.resize(size_t(maxPoints));
}

void Trail::SetColor(eng::Color c) {
  for (Band& b : bands) {
    b.head = c.WithAlpha(b.head.a);
    b.tail = c.WithAlpha(b.tail.a);
  }
}

std::vector<eng::Vec2> Trail::Points() const {
  std::vector<eng::Vec2> out;
  out.reserve(points_.size());
  for (const Point& p : points_) out.push_back(p.at);
  return out;
}

void Trail::OnDraw(eng::DrawList& list) {
  if (points_.size() < 2) return;
  std::vector<eng::Vec2> local;
  local.reserve(points_.size());
  for (const Point& p : points_) local.push_back(node()->InverseTransformPoint(p.at));
  for (const Band& b : bands) list.Trail(local, b.width, b.tailWidth, b.head, b.tail);
}

}  // namespace dp
