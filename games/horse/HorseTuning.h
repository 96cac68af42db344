#pragma once
#include <array>

namespace HorseRacing {

/// One stage of the shrinking target zone: from `from` seconds of play on, the half-width is
/// the ceiling of a random float in [min, max]. A stage with min == max is a fixed width.
struct ZoneStage {
  float from;
  float min;
  float max;
};

/// Every tuning value of horse racing in one place.
struct HorseTuning {
  // The track: two end arcs joined by two straights.
  float runwayCircleR = 339;
  float runwayRectL = 598;
  int circlePointNum = 40;  ///< points per full circle of an end arc

  float gameAllTime = 60;  ///< seconds of play
  int scorePoints = 5;     ///< a stop inside the zone
  float stopSeconds = 0.5f;   ///< a stop outside the zone stands the horse still this long
  float clickDelay = 0.5f;    ///< after a stop (and at the start) taps are ignored this long
  float aiRecheckTime = 0.6f; ///< the computer decides again after this long in the same zone
  /// The computer's chance to stop when it decides, by difficulty (easy, normal, hard).
  std::array<float, 3> aiGain{0.5f, 0.6f, 0.7f};
  float aiGainDefault = 0.15f;

  /// Half-widths of the target zone as play goes on; the last stage whose `from` has passed
  /// applies.
  std::array<ZoneStage, 5> zoneStages{{{0, 15, 15}, {1, 4.5f, 15}, {6, 3, 12}, {15, 6, 12}, {24, 1.5f, 6}}};

  /// The horse moves one point each time this much run time has gathered. Frame clocks jitter
  /// around 1/60 s; the slack keeps a 60 Hz display from skipping every other step.
  float runStep = 1.f / 60;
  float runStepSlack = 1.f / 240;

  // Score pop-up: it starts this far from the track's centre towards its side.
  float popupStart = 130;
  float popupMove = 280;
  float popupSeconds = 0.5f;
  float sparkleSeconds = 0.6f;  ///< the score sparkle's burst

  // Look.
  float trackWidth = 170;  ///< the sand band, centred on the points
  float laneOffset = 42;   ///< red runs inside the points, blue outside
  float horseLength = 190;
  float horseWidth = 104;
  float gallopPeriod = 0.3f;  ///< one stride of the running animation
  float scoreBadgeDistance = 960;
};

inline constexpr HorseTuning kTuning;

}  // namespace HorseRacing
