#pragma once
#include <cstddef>
#include <vector>

#include "engine/base/Vec2.h"

namespace eng::phys {

/// Splits a simple polygon outline (either winding) into convex pieces of at most maxVertices
/// corners, each wound counter-clockwise: ear clipping, then merging neighbours while the union
/// stays convex. Repeated and collinear points are dropped; an outline that crosses itself is
/// split as far as it goes and the rest is left to the caller's convex hull.
std::vector<std::vector<Vec2>> SplitConvex(const std::vector<Vec2>& outline, size_t maxVertices);

/// Twice the signed area (positive for counter-clockwise).
float SignedArea2(const std::vector<Vec2>& polygon);

}  // namespace eng::phys
