#pragma once
#include <array>

#include "engine/base/Vec2.h"

namespace MonkeyJumping {

/// Every tuning value of monkey climb. Column values are in the side's own column (ground at
/// 0, +y up the stack); the column is scaled into its half of the screen, so the speeds below
/// keep the column's units. Difficulty tables are indexed by `GameMg.GameMode` (easy, normal,
/// hard); the computer always plays blue.
struct Tuning {
  int winBouts = 2;             ///< bouts that win the game

  // The monkey.
  int paddingHeight = 258;      ///< distance between levels
  int jumpHeight = 80;          ///< overshoot of a jump above the next level
  float riseTime = 0.4f;        ///< speed = (paddingHeight + jumpHeight) / riseTime = 845
  int levelCount = 7;           ///< heightList: i * paddingHeight for i = 0 ... 6
  float fallGain = 9.8f;        ///< the fall's speed grows by t * fallGain each frame
  float balanceOffset = 55;     ///< landing further off a plank's centre shows a balance state

  // The planks: levels 1 ... 5 slide, level 6 is the top plank with the banana.
  float woodSpeed = 100;        ///< `speed` of a sliding plank
  float woodTravel = 155;       ///< it turns back beyond +-woodTravel
  /// Where each sliding plank starts (levels 1 ... 5) and whether it first slides left, so the
  /// stack never lines up and every jump needs its own moment.
  std::array<float, 5> woodStartX{-100, 80, -20, 130, -60};
  std::array<bool, 5> woodStartsLeft{false, true, false, true, true};
  eng::Vec2 woodSize{150, 44};          ///< a sliding plank's picture
  eng::Vec2 woodColliderSize{110, 50};  ///< its landing trigger, its top at the level
  eng::Vec2 woodEndSize{220, 60};       ///< the top plank
  eng::Vec2 woodEndColliderSize{170, 50};
  eng::Vec2 feetColliderSize{24, 40};   ///< the monkey's trigger, centred on its feet

  // The banana.
  float bananaY = 1554;
  float bananaRise = 200;       ///< OnGet: up by this over bananaRiseTime
  float bananaRiseTime = 0.5f;
  float bananaFlyTime = 0.5f;   ///< then to the monkey, shrinking and fading
  eng::Vec2 bananaSize{130, 120};

  // The computer (blue).
  std::array<float, 3> aiJumpDelayTimeMax{5.0f, 1.0f, 3.0f};  ///< seconds before deciding
  std::array<float, 3> aiJumpPassGain{0.3f, 0.4f, 0.5f};      ///< chance the jump is a good one
  float aiLookAhead = 0.5f;     ///< it predicts the plank above this far ahead
  float aiGoodReach = 10;       ///< a good jump leaves within this of the predicted plank
  float aiBadReach = 70;        ///< a bad one beyond this
  float aiLateReach = 55;       ///< a good jump that waited a whole lap takes any landing this close
  int aiTopFrom = 5;            ///< from this level the target is the top plank, fixed at x = 0
  float aiTopGood = 70;
  float aiTopBad = 130;

  // Layout on the screen: each column sits in its side's half, blue's turned half a turn.
  float columnScale = 0.62f;
  float columnBaseY = 1100;     ///< the ground's distance below (red) or above (blue) the centre
  eng::Vec2 columnSize{620, 1800};
  eng::Vec2 monkeySize{190, 212};
  eng::Vec2 groundSize{620, 150};
  eng::Vec2 scoreBadgeAt{-380, -1000};  ///< red's badge; blue's at the mirror point
  float badgePunch = 0.2f;
};
inline constexpr Tuning kTuning;

}  // namespace MonkeyJumping
