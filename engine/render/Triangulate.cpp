#include "engine/render/Triangulate.h"

#include <algorithm>

namespace eng {
namespace {

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Points on an edge count as inside, so a vertex touching a candidate ear blocks it.
  return Vec2::Cross(b - a, p - a) >= 0 && Vec2::Cross(c - b, p - b) >= 0 && Vec2::Cross(a - c, p - c) >= 0;
}

bool IsEar(const std::vector<Vec2>& pts, const std::vector<uint32_t>& ring, size_t i) {
  size_t n = ring.size();
  Vec2 a = pts[ring[(i + n - 1) % n]], b = pts[ring[i]], c = pts[ring[(i + 1) % n]];
  if (Vec2::Cross(b - a, c - b) <= 0) return false;  // reflex or flat corner
  for (size_t k = 0; k < n; ++k) {
    if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
    Vec2 p = pts[ring[k]];
    if (p == a || p == b || p == c) continue;  // a repeated point is not in the way
    if (InTriangle(p, a, b, c)) return false;
  }
  return true;
}

}  // namespace

float SignedArea2(const std::vector<Vec2>& points) {
  float s = 0;
  for (size_t i = 0, n = points.size(); i < n; ++i) s += Vec2::Cross(points[i], points[(i + 1) % n]);
  return s;
}

std::vector<uint32_t> TriangulatePolygon(const std::vector<Vec2>& points) {
  std::vector<uint32_t> out;
  if (points.size() < 3) return out;
  std::vector<uint32_t> ring(points.size());
  for (uint32_t i = 0; i < ring.size(); ++i) ring[i] = i;
  if (SignedArea2(points) < 0) std::reverse(ring.begin(), ring.end());  // walk it counter-clockwise
  out.reserve((points.size() - 2) * 3);
  size_t i = 0, sinceLastEar = 0;
  while (ring.size() > 3) {
    size_t n = ring.size();
    if (IsEar(points, ring, i % n)) {
      size_t at = i % n;
      out.insert(out.end(), {ring[(at + n - 1) % n], ring[at], ring[(at + 1) % n]});
      ring.erase(ring.begin() + long(at));
      sinceLastEar = 0;
      continue;  // stay at the same place: its neighbours may have become ears
    }
    ++i;
    if (++sinceLastEar > n) {
      // No ear left: the outline is not simple (or rounding made it so). Clip the current
      // corner anyway so the rest still gets filled.
      size_t at = i % n;
      out.insert(out.end(), {ring[(at + n - 1) % n], ring[at], ring[(at + 1) % n]});
      ring.erase(ring.begin() + long(at));
      sinceLastEar = 0;
    }
  }
  out.insert(out.end(), {ring[0], ring[1], ring[2]});
  return out;
}

}  // namespace eng
