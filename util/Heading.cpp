/*
 * Converts between directions and headings with a quarter-turn shift, and turns headings along the
 * shorter arc.
 */
#include "util/Heading.h"

#include <cmath>

namespace dp {

float HeadingOf(eng::Vec2 direction) { return std::atan2(direction.y, direction.x) * eng::kRad2Deg - 90; }

eng::Vec2 HeadingForward(float degrees) { return eng::Vec2::FromAngle((degrees + 90) * eng::kDeg2Rad); }

// From 350 to 10 the difference of -340 becomes 20, so TurnToward with factor 0.5 gives 360, not
// 180.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.f); }

float TurnToward(float from, float to, float factor) { return from + DeltaAngle(from, to) * eng::Clamp01(factor); }

}  // namespace dp
