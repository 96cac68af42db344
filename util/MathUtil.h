#pragma once
#include "context/PureSingleton.h"
#include "engine/base/Vec2.h"

namespace dp {

/// Angles and turns shared by the computer opponents.
class MathUtil : public PureSingleton<MathUtil> {
 public:
  /// Angle in radians of p2 - p1 from the +x axis, -pi..pi.
  static float get2PointAngleX(eng::Vec2 p1, eng::Vec2 p2);
  /// One step into -180..180 degrees.
  static void NormalizeEuler(float& deg);
  /// p turned about centre by rad radians clockwise.
  static eng::Vec2 radianV2(eng::Vec2 centre, eng::Vec2 p, float rad);
};

}  // namespace dp
