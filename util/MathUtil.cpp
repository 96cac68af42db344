/*
 * Stateless geometry and angle helpers that work only on their arguments.
 */
#include "util/MathUtil.h"

#include <cmath>

namespace dp {

float MathUtil::get2PointAngleX(eng::Vec2 p1, eng::Vec2 p2) { return std::atan2(p2.y - p1.y, p2.x - p1.x); }

void MathUtil::NormalizeEuler(float& deg) {
  if (deg < -180) deg += 360;
  else if (deg > 180) deg -= 360;
}

eng::Vec2 MathUtil::radianV2(eng::Vec2 c, eng::Vec2 p, float rad) {
  float cs = std::cos(rad), sn = std::sin(rad);
  // With rad = pi/2, a p one unit right of c lands one unit below it where y points up.
  return {c.x + (p.x - c.x) * cs + (p.y - c.y) * sn, c.y - (p.x - c.x) * sn + (p.y - c.y) * cs};
}

}  // namespace dp
