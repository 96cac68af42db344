#pragma once
#include <array>

namespace CatGame {

/// A closed range, drawn uniformly.
template <class T>
struct Span {
  T min, max;
};

/// Every tuning value of hungry cat, under the names its template gives them. Positions are
/// canvas units in a side's box: x from the middle of the screen, y from the player's own
/// edge of the screen towards the centre line; fish fall towards -y.
struct Tuning {
  float gameAllTime = 30;         ///< seconds of play
  float clockStep = 1;            ///< the clock counts down in whole seconds

  // Fish.
  Span<float> spawnWait{0.3f, 1.2f};
  Span<int> fushHeight{100, 299};  ///< length
  Span<int> fushSpeed{500, 1199};  ///< fall speed, units per second
  Span<int> fushX{-170, 169};
  float fushStartY = 2600;         ///< a fish starts this far up, plus its length
  float fushWidth = 67;
  float fushEnd = 70;              ///< head and tail together: the body is the rest
  float fushGone = 35;             ///< a fish eaten down to this length is finished
  float scoreUnit = 60;            ///< units eaten per point
  int minScore = 1;                ///< every fish that leaves scores at least this
  int minEatenScore = 2;           ///< below this, an eaten fish scores like a missed one

  // Cats.
  float mouthY = 630;              ///< the mouth line
  float maxX = 175;                ///< a cat stays within -maxX..maxX
  float closeMouthTime = 0.2f;
  float mouthWidth = 84;           ///< the eating trigger, just below the mouth line
  float mouthDepth = 40;
  float catWidth = 250;
  float catHeight = 240;
  float keyMoveSpeed = 900;        ///< a cat steered by keys, units per second

  // The computer.
  std::array<float, 3> aiCheckTimeMax{1.2f, 0.8f, 0.5f};
  float aiMoveSpeed = 500;
  float aiLookAboveY = 500;        ///< only fish whose top is above this are chased
  float aiSnap = 10;

  // Layout.
  float halfHeight = 1212;         ///< a side's box, up to the centre line's stripe
  float riverWidth = 480;
  float clockX = 330;              ///< the clocks on the centre line, right of each player
  float scoreX = 390;              ///< the score badges beside the river
  float scoreY = 1040;
};
inline constexpr Tuning kTuning;

}  // namespace CatGame
