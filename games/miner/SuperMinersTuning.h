#pragma once
#include <array>

#include "engine/base/Vec2.h"
#include "games/miner/SuperMinersTypes.h"

namespace SuperMinersGame {

/// What a kind is worth and how fast a claw winds it in (units per second).
struct StoneKind {
  int points;
  float windSpeed;
  float radius;  ///< its trigger circle and picture
};

/// Every tuning value of the miner duel. Field positions are in the field (`stoneBoxRt`),
/// centre 0, 1080 wide, red's side -y and blue's +y. A rope's values are in its miner's frame,
/// where the rope hangs along -y. Difficulty tables are indexed by `GameMg.GameMode` (easy,
/// normal, hard); the computer always plays blue.
struct Tuning {
  /// By `EStoneType` (idle is a wall: nothing caught).
  std::array<StoneKind, 7> kinds{StoneKind{0, 600, 0},   StoneKind{1, 550, 44}, StoneKind{3, 300, 74},
                                 StoneKind{2, 500, 40},  StoneKind{5, 300, 66}, StoneKind{6, 550, 34},
                                 StoneKind{1, 550, 40}};

  // The rope.
  int rotationSpeed = 45;      ///< degrees per second of swing
  float swingLimit = 60;       ///< the swing turns back at +-swingLimit degrees
  int speed = 600;             ///< shooting out
  float buffSpeed = 900;       ///< shooting out with the tool
  float buffWindGain = 1.5f;   ///< winding with the tool
  float ropeRest = 100;        ///< rope length while swinging
  float ropeWidth = 10;

  // The claw.
  float clampRadius = 34;      ///< its trigger circle, at the rope's end
  float carryOffset = 64;      ///< a caught treasure hangs this far past the claw's hinge
  float openAngle = 20, closeAngle = -10;  ///< each half's turn, degrees
  eng::Vec2 clampHalfSize{54, 108};

  // The computer (blue).
  std::array<float, 3> aiGain{0.4f, 0.5f, 0.7f};       ///< chance that a shot is a good one
  std::array<float, 3> aiDelayTime{5.0f, 4.0f, 3.0f};  ///< seconds swinging before it looks
  float aiRayLength = 2000;

  // The field: three rows, each of k specials and some ordinary treasures in columns.
  /// Tuned from 1080: the exit control sits at the screen's left edge on the centre line, and
  /// the centre row's outer treasures lay under it.
  int fieldWidth = 960;
  int colJitter = 25;          ///< a treasure lies within +-colJitter of its column's centre
  int row1MinY = 351, row1MaxY = 400;
  int row2MinY = 151, row2MaxY = 200;
  int row3MinY = -50, row3MaxY = 49;

  // Layout on the screen (centre 0).
  float minerY = 720;          ///< the ropes' pivots, below (red) and above (blue) the centre
  float wallThickness = 400;
  eng::Vec2 mineSize{960, 1240};
  eng::Vec2 minerSize{300, 220};
  eng::Vec2 scoreBadgeAt{-380, -1040};  ///< red's badge; blue's at the mirror point
  float badgePunch = 0.2f;
  float crankTurnTime = 0.45f;  ///< one turn of the crank while winding
};
inline constexpr Tuning kTuning;

inline const StoneKind& Kind(EStoneType t) { return kTuning.kinds[size_t(t)]; }

}  // namespace SuperMinersGame
