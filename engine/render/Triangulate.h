#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Vec2.h"

namespace eng {

/// Twice the signed area of a closed outline: positive when its points run counter-clockwise.
float SignedArea2(const std::vector<Vec2>& points);

/// Splits a simple polygon (convex or not, either winding, no self-intersections) into
/// triangles by ear clipping. Returns three indices into `points` per triangle. Degenerate
/// input (collinear runs, a bow-tie) still yields triangles covering the outline, never a hang.
std::vector<uint32_t> TriangulatePolygon(const std::vector<Vec2>& points);

}  // namespace eng
