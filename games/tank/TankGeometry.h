#pragma once
#include <cmath>

#include "engine/base/Vec2.h"

/// Angles of the arena: degrees counter-clockwise, and an angle of 0 faces up, the way the
/// pictures of tanks and shells are drawn.
namespace TankGame::Geometry {

/// The angle that faces along a direction: atan2, so a stick pushed straight up reads 0.
inline float HeadingAngle(eng::Vec2 v) { return std::atan2(v.y, v.x) * eng::kRad2Deg - 90; }

/// Where an angle faces.
inline eng::Vec2 Forward(float deg) { return eng::Vec2::FromAngle((deg + 90) * eng::kDeg2Rad); }

/// The shortest turn from one angle to another, -180..180 degrees.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.f); }

/// The local offset of a shadow under a thing turned by deg: turned back with the thing, it
/// lands on the same side on screen whichever way the thing faces.
inline eng::Vec2 ShadowOffset(float deg, float distance) {
  const float z = (deg + 90) * eng::kDeg2Rad;
  return eng::Vec2{std::sin(z), std::cos(z)} * distance;
}

}  // namespace TankGame::Geometry
