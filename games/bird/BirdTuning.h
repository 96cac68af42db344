#pragma once
#include <array>

namespace BirdGame {

/// A closed range, drawn uniformly.
template <class T>
struct Span {
  T min, max;
};

/// One row of the speed and spawn table: from `from` seconds of play on.
struct Stage {
  float from;
  float speedFactor;      ///< times `moveSpeed`
  Span<int> reach;        ///< how far a new bar reaches in (whole units)
  Span<float> wait;       ///< seconds before the next bar
};

/// Every tuning value of bird dodge, under the names its template gives them. Positions are
/// canvas units in the lane, which covers the whole screen (x from its middle, bars fall
/// towards -y). Difficulty tables are indexed by `GameMg.GameMode` (easy, normal, hard); the
/// computer always plays blue.
struct Tuning {
  // Bars.
  int moveSpeed = 800;  ///< base fall speed, units per second
  std::array<Stage, 4> stages{Stage{0, 1.0f, {100, 199}, {2.0f, 3.0f}},
                              Stage{10, 1.2f, {100, 399}, {1.5f, 2.5f}},
                              Stage{20, 1.5f, {200, 399}, {1.0f, 2.5f}},
                              Stage{30, 2.0f, {300, 499}, {1.0f, 2.0f}}};
  float leftChance = 0.5f;      ///< a new bar sticks in from the left with this chance
  float pipelineLength = 700;   ///< the bar's full length; it sticks `reach` into the lane
  float pipelineStartY = 500;   ///< above the lane's top edge, where a bar appears
  float pipelineEndY = -3300;   ///< below the lane's top edge, where it is put away
  float pipelineWidth = 120;    ///< the bar's thickness

  // Birds.
  float flySpeed = 800;         ///< sideways, units per second
  float flyTime = 0.2f;         ///< a flap flies the other way this long
  float maxX = 370;             ///< a bird stays within -maxX..maxX
  float birdRadius = 56;        ///< the crash collider: the body, not the wing tips
  float birdWidth = 210;
  float birdHeight = 175;
  float startAniTime = 0.5f;    ///< the birds slide into place when play starts
  /// Where the bird boxes rest, from the centre line. The first frame of play slides them
  /// out from the middle of their halves to here, near each player's own end of the screen,
  /// where the bars coming down stay in view above the bird (the template's -350 and -450
  /// were made for a lane of another size).
  float birdBoxRedY = -760;
  float birdBoxBlueY = 700;
  float birdBoxStartY = 420;    ///< distance from the centre line before the slide
  float winDelay = 1;           ///< seconds from the crash to the end

  // Trail marks left while flying.
  float printMaxTime = 0.1f;
  float printTime = 1;          ///< a mark shrinks, sinks and fades this long
  float printSink = 350;
  float printEndScale = 0.5f;
  float printEndAlphaMax = 0.3f;
  float printSize = 64;

  // The crash pop.
  float triggerAniTime = 0.5f;
  float triggerAniSize = 360;

  // Clouds.
  int cloudSpeed = 1000;        ///< units per second
  float cloudHeight = 2698;     ///< one strip; two stacked strips loop without a seam

  // The computer.
  std::array<float, 3> aiPassGain{0.6f, 0.8f, 0.9f};
  std::array<float, 3> aiSafeTime{10, 15, 20};  ///< opening seconds always steered right
  float aiRayDist = 1300;
  Span<int> aiFailDifference{50, 449};
  float aiRayX = 500;           ///< the two rays, either side of the lane's middle
  float aiRayY = -140;          ///< just below the bird, so a bar is watched until it passed
  float aiRightMargin = 300;    ///< the steering rule of a bar from the right
  float aiLeftMargin = 400;     ///< and from the left
  float laneHalfWidth = 562;

  float scoreDistance = 1050;   ///< the life badges from the centre line
};
inline constexpr Tuning kTuning;

}  // namespace BirdGame
