/*
 * Cuts convex outlines down to their filled part. FillPieces settles the empty and full cases
 * first, then sends a straight fill through one half-plane clip and a radial one through a series
 * of wedges of two clips each. The outline builders list their points counter-clockwise with y up,
 * and a path's last point joins back to its first without being repeated.
 */
#include "engine/ui/ShapePath.h"

#include <algorithm>

namespace eng {
namespace {
constexpr int kCornerSegments = 8;
constexpr int kEllipseSegments = 64;

// Both ends of the arc are included, so a corner gives kCornerSegments + 1 points and the straight
// edges come from joining one arc's end to the next one's start.
void AddArc(Path& out, Vec2 centre, float radius, float fromRad, float toRad) {
  for (int i = 0; i <= kCornerSegments; ++i) {
    float a = Lerp(fromRad, toRad, float(i) / kCornerSegments);
    out.push_back(centre + Vec2::FromAngle(a) * radius);
  }
}

// Default falls through to Left or Bottom. With min.x = 10, size.x = 200 and amount = 0.25, Left
// keeps x up to 60 and Right keeps x from 160. The coordinate left at 0 has no effect, as the
// normal is zero on that axis.
Path StraightFill(const Path& shape, Vec2 min, Vec2 size, FillMethod method, float amount, FillOrigin origin) {
  Vec2 max = min + size;
  if (method == FillMethod::Horizontal) {
    if (origin == FillOrigin::Right) return ClipToHalfPlane(shape, {max.x - size.x * amount, 0}, {1, 0});
    return ClipToHalfPlane(shape, {min.x + size.x * amount, 0}, {-1, 0});
  }
  if (origin == FillOrigin::Top) return ClipToHalfPlane(shape, {0, max.y - size.y * amount}, {0, 1});
  return ClipToHalfPlane(shape, {0, min.y + size.y * amount}, {0, -1});
}

float RadialStart(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Right: return 0;
    case FillOrigin::Left: return kPi;
    case FillOrigin::Bottom: return -kPi / 2;
    default: return kPi / 2;
  }
}

/// The wedge between the rays at angles lo and hi (counter-clockwise, at most a quarter turn).
Path Wedge(const Path& shape, Vec2 centre, float lo, float hi) {
  // Each normal is its ray turned a quarter towards the inside: lo = 0 and hi = kPi / 2 give (0,
  // 1) and (1, 0), the upper right quadrant.
  Path p = ClipToHalfPlane(shape, centre, {-std::sin(lo), std::cos(lo)});
  return ClipToHalfPlane(p, centre, {std::sin(hi), -std::cos(hi)});
}

std::vector<Path> RadialFill(const Path& shape, Vec2 min, Vec2 size, float amount, FillOrigin origin,
                             bool clockwise) {
  float start = RadialStart(origin), sweep = amount * 2 * kPi;
  // Angles grow counter-clockwise, so a clockwise sweep ends at the start angle: from Top with
  // amount 0.25 it covers 0 to 90 degrees, the upper right quarter.
  float lo = clockwise ? start - sweep : start;
  float hi = lo + sweep;
  Vec2 centre = min + size * 0.5f;
  std::vector<Path> pieces;
  // An amount of 0.6 sweeps 216 degrees in steps of 90, 90 and 36. The small tolerance stops
  // rounding in the sum from adding a sliver at the end.
  for (float a = lo; a < hi - 1e-6f; a += kPi / 2) {
    Path w = Wedge(shape, centre, a, std::min(hi, a + kPi / 2));
    if (w.size() >= 3) pieces.push_back(std::move(w));
  }
  return pieces;
}
}  // namespace

Path RectPath(Vec2 min, Vec2 size) {
  return {min, {min.x + size.x, min.y}, min + size, {min.x, min.y + size.y}};
}

Path RoundRectPath(Vec2 min, Vec2 size, float radius) {
  // A 100 by 40 box with radius 30 gets r = 20; the two arcs on each short side then meet in a
  // shared point.
  float r = std::clamp(radius, 0.f, std::min(size.x, size.y) * 0.5f);
  if (r <= 0) return RectPath(min, size);
  Vec2 max = min + size;
  Path out;
  AddArc(out, {max.x - r, min.y + r}, r, -kPi / 2, 0);
  AddArc(out, {max.x - r, max.y - r}, r, 0, kPi / 2);
  AddArc(out, {min.x + r, max.y - r}, r, kPi / 2, kPi);
  AddArc(out, {min.x + r, min.y + r}, r, kPi, 1.5f * kPi);
  return out;
}

Path EllipsePath(Vec2 centre, Vec2 radii) {
  Path out;
  out.reserve(kEllipseSegments);
  for (int i = 0; i < kEllipseSegments; ++i) {
    Vec2 u = Vec2::FromAngle(2 * kPi * float(i) / kEllipseSegments);
    out.push_back(centre + u * radii);
  }
  return out;
}

// Walks the edges, keeping inside corners and adding a point where an edge crosses the line.
// Corners on the line count as inside. An empty polygon gives an empty result, so clips can be
// chained.
Path ClipToHalfPlane(const Path& polygon, Vec2 point, Vec2 inward) {
  Path out;
  size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    Vec2 a = polygon[i], b = polygon[(i + 1) % n];
    float da = Vec2::Dot(a - point, inward), db = Vec2::Dot(b - point, inward);
    if (da >= 0) out.push_back(a);
    // The signs differ here, so the divisor is never zero. With da = 50 and db = -150 the cut lies
    // a quarter of the way from a to b; the length of inward cancels out.
    if ((da >= 0) != (db >= 0)) out.push_back(Vec2::Lerp(a, b, da / (da - db)));
  }
  return out;
}

std::vector<Path> FillPieces(const Path& shape, Vec2 min, Vec2 size, FillMethod method, float amount,
                             FillOrigin origin, bool clockwise) {
  amount = Clamp01(amount);
  if (amount <= 0) return {};
  // The amount is tested for zero first, so even FillMethod::None gives nothing at 0. A full
  // radial fill returns the uncut shape instead of wedges.
  if (method == FillMethod::None || amount >= 1) return {shape};
  if (method == FillMethod::Radial360) return RadialFill(shape, min, size, amount, origin, clockwise);
  Path p = StraightFill(shape, min, size, method, amount, origin);
  if (p.size() < 3) return {};
  return {std::move(p)};
}

}  // namespace eng
