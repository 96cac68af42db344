#pragma once
#include <array>

namespace BullFightGame {

/// Every number the bullfight plays by, in one place. Rule values first, then the layout of
/// the arena in canvas units (origin at the screen centre, y up).
struct Tuning {
  // --- rules
  float distMove = 15;           ///< units the pair moves per tap
  float winDist = 400;           ///< distance from the centre that wins a bout
  int boutsToWin = 2;            ///< best of three
  float TipsLostTime = 1;        ///< the flash timer's value at each bout's set-up
  float flashTick = 0.1f;        ///< the flash routine's period
  float flashShown = 0.3f;       ///< the flash shows while TipsLostTime is below this
  float idleAfter = 0.5f;        ///< a bull not tapped for longer goes back to idle
  float aiClickTime = 1;         ///< the computer's tap interval before a difficulty is read
  /// Seconds between the computer's taps, by difficulty (easy, normal, hard).
  std::array<float, 3> aiClickTimes{0.25f, 1.f / 6.f, 0.125f};

  // --- layout
  float scoreDistance = 980;     ///< score badges' distance from the centre line
  float trackWidth = 560;
  float trackHalfLength = 900;
  float bullWidth = 340;
  float bullLength = 440;
  float bullOffset = 232;        ///< a bull's centre from the pair's centre
  float hoofSize = 72;
  float idleCycle = 1.6f;        ///< one breath of a resting bull
  float pushCycle = 0.36f;       ///< one stride of a pushing bull
  float flashSize = 180;
  float rippleSize = 260;
  int ripplePool = 8;
  float rippleTime = 0.35f;
  float hintDistance = 560;      ///< the tap hints' distance from the centre line
};

inline constexpr Tuning kTuning;

}  // namespace BullFightGame
