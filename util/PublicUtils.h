#pragma once
#include <string>

#include "context/PureSingleton.h"
#include "engine/base/Vec2.h"

namespace dp {

/// Dates, distances and other small helpers.
class PublicUtils : public PureSingleton<PublicUtils> {
 public:
  /// The local day of the month, 1..31.
  static int GetDateDay();
  /// "year-month-day" of the local date, without leading zeros.
  static std::string GetDate();
  /// Milliseconds since 1970-01-01 UTC.
  static double GetTimestamp();
  static float Dist(eng::Vec2 a, eng::Vec2 b) { return eng::Vec2::Distance(a, b); }
  static bool IsTigger(eng::Vec2 a, eng::Vec2 b, float hitRange) { return Dist(a, b) <= hitRange; }
};

}  // namespace dp
