#pragma once
#include <vector>

namespace eng {
class Random;
}

namespace HorseRacing {

/// A stretch of track points, first to last in running order; last < first when it passes
/// the end of the lap.
struct ZoneRange {
  int first = 0;
  int last = 0;
  bool operator==(const ZoneRange&) const = default;
};

/// The rules of the target zone: how wide it is as play goes on, which points score, and which
/// stretch is drawn.
class TargetZone {
 public:
  /// The half-width n for a zone chosen after gameTime seconds of play (the stages of the
  /// tuning table).
  static int HalfWidth(float gameTime, eng::Random& random);
  /// The 2n - 1 points that score: the centre and n - 1 on each side, wrapped into the lap.
  static std::vector<int> ScoringIndices(int centre, int halfWidth, int pointCount);
  /// The drawn stretch, one point wider on each side than the scoring one.
  static ZoneRange DrawnRange(int centre, int halfWidth, int pointCount);
};

}  // namespace HorseRacing
