/*
 * Draws whole numbers and floats from one shared generator; each draw advances it, so the order of
 * calls decides the results.
 */
#include "engine/random/Random.h"

#include <algorithm>

namespace eng {

int Random::RangeInclusive(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  return std::uniform_int_distribution<int>(lo, hi)(gen_);
}

int Random::RangeExclusive(int lo, int hi) {
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
}

float Random::RangeFloat(float lo, float hi) {
  // 2^24 + 1 evenly spaced values, both ends included.
  constexpr uint32_t kSteps = 1u << 24;
  uint32_t k = std::uniform_int_distribution<uint32_t>(0, kSteps)(gen_);
  return lo + (hi - lo) * (float(k) / float(kSteps));
}

float Random::Value01() {
  // The largest draw, 2^24 - 1, fits a float exactly, so the result stays below 1.
  constexpr uint32_t kSteps = 1u << 24;
  return float(std::uniform_int_distribution<uint32_t>(0, kSteps - 1)(gen_)) / float(kSteps);
}

}  // namespace eng
