#pragma once
#include <vector>

#include "engine/base/Vec2.h"

namespace eng {

/// Outlines of the UI's shapes as point lists, and the cutting that partial fills need.
/// Everything here is plain geometry in one local space; drawing stays with the callers.
using Path = std::vector<Vec2>;

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
/// Where a fill starts: Left or Right for a horizontal fill, Bottom or Top for a vertical one,
/// the side of the rectangle a radial sweep starts from. Default picks Left, Bottom and Top.
enum class FillOrigin { Default, Left, Right, Bottom, Top };

Path RectPath(Vec2 min, Vec2 size);
/// A rectangle with its corners rounded; the radius is limited to half the shorter side.
Path RoundRectPath(Vec2 min, Vec2 size, float radius);
Path EllipsePath(Vec2 centre, Vec2 radii);

/// The part of the polygon on the side of the line through `point` that `inward` points to.
Path ClipToHalfPlane(const Path& polygon, Vec2 point, Vec2 inward);

/// The filled part of a convex shape laid in the box (min, size): one polygon for a straight
/// fill, up to five wedges for a radial one (each wedge spans at most a quarter turn, so it
/// is the meet of two half-planes). Amount is clamped to 0..1; nothing is returned at 0.
std::vector<Path> FillPieces(const Path& shape, Vec2 min, Vec2 size, FillMethod method, float amount,
                             FillOrigin origin, bool clockwise);

}  // namespace eng
