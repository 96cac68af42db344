/*
 * Draws its points as one or two polylines, the glow first so that it lies beneath, and ignores
 * out-of-range indices in its accessors.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"

namespace eng {

void LineRenderer::SetPosition(int i, Vec2 p) {
  if (i >= 0 && i < positionCount()) points[size_t(i)] = p;
}

Vec2 LineRenderer::GetPosition(int i) const {
  return i >= 0 && i < positionCount() ? points[size_t(i)] : Vec2{};
}

void LineRenderer::OnDraw(DrawList& list) {
  // A line whose ends meet is collapsed, not a dot.
  bool collapsed = true;
  for (auto& p : points) collapsed = collapsed && Vec2::Distance(p, points.front()) < 1e-3f;
  if (points.size() < 2 || collapsed) return;
  // PushTransform replaces the matrix, so the identity makes the points canvas coordinates; the
  // pop below must stay paired with it.
  if (useWorldSpace) list.PushTransform(Affine{});
  if (glowWidth > 0) list.Polyline(points, glowWidth, glowColor);
  list.Polyline(points, width, color);
  if (useWorldSpace) list.PopTransform();
}

}  // namespace eng
