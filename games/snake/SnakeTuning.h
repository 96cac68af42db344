#pragma once
#include <array>

#include "engine/base/Vec2.h"

namespace SnakeGame {

/// Every tuning value of the snake duel. Positions are in the field's units: origin at the
/// centre of the screen, x right, y up; the field is the whole screen and its edges wrap.
/// Tables of three are indexed by `GameMg.GameMode` (easy, normal, hard); the computer always
/// steers blue.
struct Tuning {
  float moveRunTime = 0.2f;  ///< seconds per step
  float bodyOffset = 40;     ///< step length and segment spacing
  int offHide = 70;          ///< how far past an edge a part goes before it wraps
  float growTime = 2;        ///< a new segment this often
  float spawnDistance = 250; ///< heads start this far inside the bottom and top edges
  float spawnEffectTime = 1;
  float boutPause = 1;       ///< after a crash, the next bout starts this much later
  int winPoints = 2;

  /// Turning, per second: a head turns this share of the way per second of frame time. The
  /// description turned by the physics step per frame, which turned three times slower at 20
  /// frames a second than at 60; 6 per second of frame time turns as the description did at 60.
  float rotationSpeed = 6;

  // The computer's look-ahead by level, and its wandering.
  std::array<int, 3> aiRayDist{300, 400, 500};
  std::array<float, 3> aiRayGain{0.6f, 0.7f, 0.9f};
  std::array<float, 3> aiRayMaxTime{1.0f, 0.5f, 0.2f};
  float AiRotationTimeMax = 3;       ///< the first wandering period
  int aiWanderMin = 2, aiWanderMax = 6;  ///< later periods, whole seconds
  float aiWanderMargin = 200;        ///< wandering targets stay this far from the top and bottom
  float rayAhead = 30;               ///< the ray starts this far in front of the head's centre

  // Sizes. A head meets a segment when their centres are closer than the two radii: more than
  // half the spacing, so no head slips between two segments, and less than a neck's chord in
  // a sharp turn (28), so a turning snake does not bite its own neck.
  float headRadius = 14;
  float bodyRadius = 12;
  float headSize = 66;
  float bodySize = 54;
  float growTweenTime = 0.2f;
  float spawnEffectSize = 220;
  float crashEffectSize = 240;

  // Layout: the score badges in the corners, the sticks' pads in the other corners.
  eng::Vec2 scoreAt{-330, -1090};
  eng::Vec2 padAt{330, -1070};
  float padSize = 230;
  float stickRadius = 110;
  float stickKnobRadius = 50;
};
inline constexpr Tuning kTuning;

}  // namespace SnakeGame
