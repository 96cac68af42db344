#pragma once
#include "engine/base/Vec2.h"

/// Headings of things that turn to face where they go: degrees counter-clockwise, and a
/// heading of 0 faces up, the way the games draw their tanks, brushes, fish and snakes. A
/// stick pushed straight up reads 0 (atan2 turned by a quarter).
namespace dp {

/// The heading that faces along a direction.
float HeadingOf(eng::Vec2 direction);

/// The unit direction a heading faces.
eng::Vec2 HeadingForward(float degrees);

/// The signed shortest turn from one heading to another, -180..180 degrees (positive is
/// counter-clockwise).
float DeltaAngle(float from, float to);

/// A heading moved the share `factor` (clamped to 0..1) of the way towards another, on the
/// shorter arc; a factor of 1 lands on it. The result is not wrapped: it stays next to `from`.
float TurnToward(float from, float to, float factor);

}  // namespace dp
