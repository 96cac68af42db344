/*
 * Plane geometry for aiming: turning vectors, measuring distance to a line and finding a line's
 * angle from straight up.
 */
#include "games/archery/Utils.h"

#include <cmath>

#include "util/Heading.h"

namespace ArcheryGame::Utils {

eng::Vec2 Rotate(eng::Vec2 dir, float angle) {
  const float a = angle * eng::kDeg2Rad, c = std::cos(a), s = std::sin(a);
  // The direction (0, 1) turned by 90 becomes (1, 0).
  return {dir.x * c + dir.y * s, dir.y * c - dir.x * s};
}

eng::Vec2 Rotate(eng::Vec2 point, float angle, eng::Vec2 anchorPoint) {
  return anchorPoint + Rotate(point - anchorPoint, angle);
}

float SqrDistanceFormLine(eng::Vec2 point, eng::Vec2 worldDir, eng::Vec2 pointWorldPos) {
  const eng::Vec2 v = point - pointWorldPos;
  const float lengths = worldDir.Length() * v.Length();
  // |v| sin(angle) squared, from the cross product: no arc cosine to lose precision near 0.
  if (lengths < 1e-15f) return 0;
  // Direction (0, 2) and v = (3, 4) give -6 / 10 = -0.6, and 25 * 0.36 = 9, a distance of 3.
  const float sine = eng::Vec2::Cross(worldDir, v) / lengths;
  return v.LengthSq() * sine * sine;
}

float DistanceFormLine(eng::Vec2 point, eng::Vec2 worldDir, eng::Vec2 pointWorldPos) {
  return std::sqrt(SqrDistanceFormLine(point, worldDir, pointWorldPos));
}

float LineAngleFromUp(eng::Vec2 dir) {
  if (dir.LengthSq() < 1e-15f) return 0;
  // A line has two directions, so (1, -1) is measured as (-1, 1), giving 45.
  return dp::HeadingOf(dir.y < 0 ? -dir : dir);
}

}  // namespace ArcheryGame::Utils
