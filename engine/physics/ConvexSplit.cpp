/*
 * Cuts an outline into triangles and glues them back together into larger convex pieces.
 * SplitConvex cleans the points, makes them counter-clockwise, clips ears and then merges until no
 * pair of pieces fits. The helpers pass around indices into the cleaned points, so a shared edge
 * is matched by index rather than by comparing positions. The winding must be settled before
 * EarClip, as the ear and convexity tests both take a positive cross product for a left turn.
 */
#include "engine/physics/ConvexSplit.h"

#include <algorithm>
#include <cmath>

namespace eng::phys {

namespace {

using Poly = std::vector<int>;  // indices into the cleaned outline

float Cross(Vec2 o, Vec2 a, Vec2 b) { return Vec2::Cross(a - o, b - o); }

/// Drops repeated points and points on a straight run, so every corner turns.
std::vector<Vec2> Clean(const std::vector<Vec2>& in) {
  std::vector<Vec2> pts;
  for (Vec2 p : in)
    if (pts.empty() || (p - pts.back()).LengthSq() > 1e-6f) pts.push_back(p);
  while (pts.size() > 1 && (pts.front() - pts.back()).LengthSq() <= 1e-6f) pts.pop_back();
  bool changed = true;
  // Removing a point changes the corners beside it, and the loop steps past the point that slides
  // into its place, so passes repeat until one removes nothing.
  while (changed && pts.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
      Vec2 a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i], c = pts[(i + 1) % pts.size()];
      // Dividing by both edge lengths leaves the sine of the turn, which makes the limit
      // independent of the outline's size.
      float scale = std::max((b - a).Length() * (c - b).Length(), 1e-12f);
      if (std::fabs(Cross(a, b, c)) / scale < 1e-5f) {
        pts.erase(pts.begin() + long(i));
        changed = true;
      }
    }
  }
  return pts;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

bool IsConvex(const std::vector<Vec2>& pts, const Poly& poly) {
  size_t n = poly.size();
  for (size_t i = 0; i < n; ++i)
    if (Cross(pts[size_t(poly[i])], pts[size_t(poly[(i + 1) % n])], pts[size_t(poly[(i + 2) % n])]) < -1e-6f)
      return false;
  return true;
}

std::vector<Poly> EarClip(const std::vector<Vec2>& pts) {
  std::vector<Poly> tris;
  Poly rest(pts.size());
  for (size_t i = 0; i < rest.size(); ++i) rest[i] = int(i);
  while (rest.size() > 3) {
    size_t n = rest.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      int ia = rest[(i + n - 1) % n], ib = rest[i], ic = rest[(i + 1) % n];
      Vec2 a = pts[size_t(ia)], b = pts[size_t(ib)], c = pts[size_t(ic)];
      if (Cross(a, b, c) <= 0) continue;  // a reflex corner is no ear
      bool empty = true;
      for (int j : rest) {
        if (j == ia || j == ib || j == ic) continue;
        Vec2 p = pts[size_t(j)];
        // A point lying exactly on a corner, as where an outline touches itself, would pass the
        // inclusive triangle test and block the ear.
        if (p == a || p == b || p == c) continue;
        if (InTriangle(p, a, b, c)) { empty = false; break; }
      }
      if (!empty) continue;
      tris.push_back({ia, ib, ic});
      rest.erase(rest.begin() + long(i));
      clipped = true;
    }
    if (!clipped) break;  // crosses itself: no ear left
  }
  // Normally the last triangle: five corners lose two ears and leave three, giving three pieces.
  // After a break it is the whole unclipped remainder.
  tris.push_back(rest);
  return tris;
}

/// Joins q into p across their shared edge when the union is convex and small enough.
bool TryMerge(const std::vector<Vec2>& pts, Poly& p, const Poly& q, size_t maxVertices) {
  // Both pieces count the two shared corners, so two triangles make 3 + 3 - 2 = 4.
  if (p.size() + q.size() - 2 > maxVertices) return false;
  for (size_t i = 0; i < p.size(); ++i) {
    int u = p[i], v = p[(i + 1) % p.size()];
    for (size_t j = 0; j < q.size(); ++j) {
      // Both pieces wind the same way, so the shared edge runs backwards in q. With p = {0,1,2}
      // and q = {0,2,3} the edge is 2-0, and the union comes out as {0,1,2,3}.
      if (q[j] != v || q[(j + 1) % q.size()] != u) continue;
      Poly merged;
      for (size_t k = 0; k < p.size(); ++k) merged.push_back(p[(i + 1 + k) % p.size()]);  // v .. u
      for (size_t k = 2; k < q.size(); ++k) merged.push_back(q[(j + k) % q.size()]);      // after u, before v
      if (!IsConvex(pts, merged)) return false;
      p = std::move(merged);
      return true;
    }
  }
  return false;
}

}  // namespace

float SignedArea2(const std::vector<Vec2>& polygon) {
  float a = 0;
  for (size_t i = 0; i < polygon.size(); ++i) a += Vec2::Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  return a;
}

std::vector<std::vector<Vec2>> SplitConvex(const std::vector<Vec2>& outline, size_t maxVertices) {
  std::vector<Vec2> pts = Clean(outline);
  if (pts.size() < 3) return {};
  if (SignedArea2(pts) < 0) std::reverse(pts.begin(), pts.end());

  std::vector<Poly> polys = EarClip(pts);
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < polys.size() && !merged; ++i)
      for (size_t j = i + 1; j < polys.size() && !merged; ++j)
        if (TryMerge(pts, polys[i], polys[j], maxVertices)) {
          polys.erase(polys.begin() + long(j));
          // The grown piece may now fit one already passed over, so the search restarts; each
          // merge removes a piece, which bounds the loop.
          merged = true;
        }
  }

  std::vector<std::vector<Vec2>> out;
  for (const Poly& poly : polys) {
    std::vector<Vec2> piece;
    for (int i : poly) piece.push_back(pts[size_t(i)]);
    out.push_back(std::move(piece));
  }
  return out;
}

}  // namespace eng::phys
