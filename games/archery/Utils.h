#pragma once
#include "engine/base/Vec2.h"

namespace ArcheryGame {

/// Vector helpers of the aiming and the computer's scan.
namespace Utils {

/// The direction turned clockwise by the angle in degrees.
eng::Vec2 Rotate(eng::Vec2 dir, float angle);
/// The point turned clockwise by the angle about the anchor.
eng::Vec2 Rotate(eng::Vec2 point, float angle, eng::Vec2 anchorPoint);
/// Distance from point to the line through pointWorldPos along worldDir (0 for a line of no
/// direction).
float DistanceFormLine(eng::Vec2 point, eng::Vec2 worldDir, eng::Vec2 pointWorldPos);
float SqrDistanceFormLine(eng::Vec2 point, eng::Vec2 worldDir, eng::Vec2 pointWorldPos);
/// The signed angle in degrees from straight up to the line along dir: a direction pointing
/// down is taken the other way round, so the result lies within -90..90 and a bow turned by it
/// lies along the line. Positive turns counter-clockwise; 0 for a zero vector.
float LineAngleFromUp(eng::Vec2 dir);

}  // namespace Utils
}  // namespace ArcheryGame
