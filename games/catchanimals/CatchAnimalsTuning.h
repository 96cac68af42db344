#pragma once
#include <array>

#include "engine/base/Vec2.h"

namespace CatchAnimalsGame {

/// Every tuning value of catch animals, under the names its template gives them. Positions
/// are canvas units on the field, from its centre (the screen's centre); headings are degrees
/// with 0 facing up (util/Heading.h).
struct Tuning {
  // SpeedData. The template's speeds move bodies by `speed x step time` physics units a
  // step; `speedScale` turns that into canvas units a second on this field.
  std::array<float, 6> SpeedData{88, 68, 78, 88, 92, 92};
  float speedScale = 130;
  float roleRotationSpeed = 5;
  float roleWallRotationSpeed = 8;
  float sheepRotationSpeed = 2;
  float sheepWallRotationSpeed = 8;
  float fenceMoveSpeed = 46;
  float bombDrag = 500;

  // Sheep.
  float bigRadius = 45;
  float smallRadius = 35;
  float fenceRadius = 3;
  float fleeDistance = 280;
  float fleeTolerance = 25;       ///< degrees off the flee direction that need no new heading
  float turnDeadZone = 2;         ///< degrees
  float headingHold = 0.5f;       ///< seconds between two heading changes
  float sameSheepTurnChance = 0.3f;
  float lookAhead = 58;           ///< the look-ahead sensor, ahead of the body
  float lookRadius = 26;
  eng::Vec2 fieldLimit{850, 1400};  ///< an animal outside this is put back in the middle
  float flyTime = 1;              ///< a sheep blown out of a pen flies this long

  // Shepherds.
  eng::Vec2 redStart{-185, -438};
  eng::Vec2 blueStart{190, 490};
  float roleRadius = 48;
  float touchRadius = 62;
  float footPrintTime = 0.25f;
  float footPrintFade = 0.5f;
  float tipsBlink = 0.5f;
  float tipsTime = 2;
  std::array<float, 3> aiStayTimeMax{1.5f, 1, 0.5f};
  eng::Vec2 aiOwnPen{312, 524};
  float aiStuckTime = 0.5f;       ///< how often the computer checks that it gets anywhere
  float aiStuckDistance = 25;     ///< less than this in that time is stuck
  float aiDetourTime = 0.8f;      ///< then it walks along the obstacle this long
  eng::Vec2 aiRedPen{-337, -500};

  // Animals at the start.
  int bigSheep = 4, smallSheep = 10, booms = 2;  ///< plus 0 or 1 big and 0 or 1 small
  float outerRing = 240, innerRing = 140;

  // The field and its pens.
  eng::Vec2 fieldSize{1125, 1500};
  float wallThickness = 200;
  float fenceThickness = 22;
  eng::Vec2 penCorner{190, 370};  ///< the inner corner of blue's pen; red's is its mirror
  float penGap = 150;              ///< the opening at the inner corner, along each fence
  float dropMargin = 60;           ///< the drop zone reaches this far past the fences
  eng::Vec2 explosionRed{-366, -490};
  float explosionTime = 0.6f;
  float explosionSize = 420;

  // The places inside each pen, in the template's order (shuffled for every game).
  std::array<eng::Vec2, 18> fencePointRed{
      eng::Vec2{-500, -443}, {-494, -522}, {-494, -670}, {-500, -612}, {-389, -676}, {-434, -469},
      {-216, -679},          {-322, -674}, {-449, -574}, {-448, -655}, {-345, -630}, {-333, -554},
      {-443, -503},          {-519, -395}, {-500, -487}, {-387, -608}, {-257, -608}, {-395, -528}};
  std::array<eng::Vec2, 18> fencePointBlue{
      eng::Vec2{242, 673}, {314, 604}, {362, 546}, {420, 491}, {486, 439}, {518, 419},
      {323, 679},          {411, 629}, {467, 557}, {513, 519}, {426, 691}, {480, 625},
      {522, 581},          {484, 673}, {511, 617}, {463, 623}, {463, 673}, {483, 623}};

  // Pictures.
  float sheepArtScale = 2.5f;      ///< the picture around the body radius
  float roleArt = 150;
  float carryArt = 90;
  float footPrintSize = 34;

  // Sticks and badges.
  eng::Vec2 redStickAt{0, -990};
  eng::Vec2 stickZone{700, 420};
  float stickRadius = 120;
  float stickKnobRadius = 60;
  eng::Vec2 redScoreAt{-390, -1000};
};
inline constexpr Tuning kTuning;

/// A SpeedData entry (by ECatchAnimalsSpeed's number).
inline float Speed(int which) { return kTuning.SpeedData[size_t(which)]; }
/// A body's speed in canvas units a second, from a template speed and the step time.
inline float BodySpeed(float moveSpeed, float dt) { return moveSpeed * dt * kTuning.speedScale; }

}  // namespace CatchAnimalsGame
