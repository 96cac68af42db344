#pragma once
#include <array>

namespace BouncyBallGame {

/// Every tuning value of bouncy ball in one place. Lengths are canvas units measured from the
/// middle of the field (x right, y up towards blue); speeds are canvas units per second.
struct BouncyBallTuning {
  int winScore = 5;

  // The ball. Its direction is never normalised: the vertical part is always 1, the sideways
  // part a serve's s, so `volecity` is the speed across the field.
  float ballVolecity = 620;
  float ballRadius = 36;
  float serveMinSide = 0.6f;  ///< s of a serve is a random float in [serveMinSide, serveMaxSide]
  float serveMaxSide = 0.85f;
  int serveDownMax = 50;      ///< a roll of 0 ... 99 at most this serves towards red

  // The paddles (flying saucers).
  float ufoVolecity = 500;
  float ufoTrackY = 790;        ///< red's track at -ufoTrackY, blue's at +ufoTrackY
  float ufoHitWidth = 240;      ///< the part of the saucer that turns the ball
  float ufoHitHeight = 84;
  /// The saucer's centre stays within ±ufoClampX: a few units into the side rails, so touching
  /// the end of the track (which stops it) always comes first.
  float ufoClampX = 356;

  // The computer.
  float lineSizeOfHalfWidth = 0.64f;  ///< LineSize as a share of half the screen's width
  std::array<float, 3> rangeData{75, 85, 95};  ///< percent chance to go for a ball (easy, normal, hard)
  float aiTurnInterval = 0.3f;  ///< at least this long between two of the computer's reversals
  float aiBallContactBlock = 10;  ///< a ball contact pushes the next reversal this far out

  // The field.
  float railInnerX = 470;      ///< inner edge of the two side rails
  float railThickness = 300;   ///< the rails' colliders reach well past the screen's edge
  float goalLineY = 960;       ///< a ball whose edge crosses ±goalLineY is in a goal
  float goalDepth = 600;
  float scoreBadgeDistance = 1080;
  float exitGap = 100;         ///< half-height of the gap in the left rail beside the exit button

  // Effects.
  float railFlashIn = 0.06f, railFlashOut = 0.4f;
  float goalFlashIn = 0.12f, goalFlashOut = 0.6f;
  float serveGrow = 0.3f;
  float ufoSquashIn = 0.07f, ufoSquashOut = 0.2f;
  float plusOneSeconds = 0.8f;
  float plusOneRise = 520;
  int trailPoints = 14;
};

inline constexpr BouncyBallTuning kTuning;

/// Half the screen's width in the field's units.
inline constexpr float kHalfScreenWidth = 1125.f / 2;

}  // namespace BouncyBallGame
