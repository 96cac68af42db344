#pragma once
#include "engine/base/Vec2.h"

namespace ClapHandsGame {

/// Where one side's hand rests, slaps and dodges, in anchored positions from the screen centre.
struct HandTuning {
  eng::Vec2 originPos;       ///< rest while defending
  eng::Vec2 readyAttackPos;  ///< rest while attacking
  eng::Vec2 attackPos;       ///< where a slap lands: on the other hand's rest
  eng::Vec2 shadowOffset;
  float horOffset;  ///< sideways reach of a dodge (red goes left, blue right)
};

/// One range of seconds, both ends possible.
struct Seconds {
  float min, max;
};

/// Every number the game is tuned by. horOffset is chosen with outTargetX and the slap's time so
/// that, at 60 frames a second, a dodge begun up to 0.38 s after the slap began is out of reach
/// at impact and one begun 0.4 s or later is not: the computer's two dodge delays then succeed
/// and fail as it meant. (The impact sees the dodge one frame short: the slap began first, so
/// its motion is moved first in the frame.)
struct Tuning {
  // Template values.
  bool attackIsRed = false;  ///< blue attacks first
  int WinScore = 5;
  HandTuning red{{0, -280}, {0, -620}, {0, 240}, {24, -34}, 700};
  HandTuning blue{{0, 280}, {0, 620}, {0, -240}, {24, -34}, 700};

  // The motions.
  float readyAttackMove = 0.5f;  ///< to the attacking rest, linear
  float readyHideMove = 0.25f;   ///< to the defending rest, linear
  float attackMove = 0.5f;       ///< the slap's travel, InSine
  float attackScale = 1.5f;      ///< the hand lifts toward the viewer on the way
  float attackScaleUp = 0.1f;
  float attackScaleDownDelay = 0.3f;
  float attackScaleDown = 0.1f;
  float attackBack = 0.5f;  ///< back to the attacking rest, InSine
  float hideOut = 0.25f;    ///< the dodge out, linear
  float hideBack = 0.5f;    ///< the dodge back, InSine
  float outTargetX = 260;   ///< a hand this far from the centre line is out of the slap's way
  float markPop = 0.25f;     ///< the slap mark springs up from markPopFrom to full size
  float markPopFrom = 0.4f;

  // The computer (blue), indexed by difficulty: easy, normal, hard.
  int defenceChance[3] = {56, 71, 86};  ///< a defence succeeds when a draw of 0..99 is below
  Seconds attackWait[3] = {{2, 2}, {2, 3}, {2, 5}};
  Seconds hideDelaySucceed{0, 0.38f};  ///< after red's slap began
  Seconds hideDelayFail{0.4f, 0.6f};

  // Layout.
  eng::Vec2 handSize{340, 460};
  eng::Vec2 shadowSize{300, 360};
  eng::Vec2 markSize{300, 300};
  eng::Vec2 attackPointSize{400, 400};
  eng::Vec2 clickerSize{1000, 230};
  float clickerY = 1075;  ///< distance of each button from the centre line
  eng::Vec2 badgePos{-390, -850};  ///< red's score badge; blue's is mirrored through the centre
};

inline constexpr Tuning kTuning;

}  // namespace ClapHandsGame
