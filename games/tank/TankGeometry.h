#pragma once
#include <cmath>

#include "engine/base/Vec2.h"

/// Angles of the arena are headings (util/Heading.h): degrees counter-clockwise, and an angle
/// of 0 faces up, the way the pictures of tanks and shells are drawn.
namespace TankGame::Geometry {

/// The local offset of a shadow under a thing turned by deg: turned back with the thing, it
/// lands on the same side on screen whichever way the thing faces.
inline eng::Vec2 ShadowOffset(float deg, float distance) {
  const float z = (deg + 90) * eng::kDeg2Rad;
  return eng::Vec2{std::sin(z), std::cos(z)} * distance;
}

}  // namespace TankGame::Geometry
