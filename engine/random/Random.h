#pragma once
#include <cstdint>
#include <random>

namespace eng {

/// The process's one random generator, seeded by --seed, so runs replay exactly.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void Seed(uint64_t seed) { gen_.seed(seed); }

  /// A whole number from lo to hi, both included ("lo ... hi").
  int RangeInclusive(int lo, int hi);
  /// A whole number in [lo, hi); lo when the range is empty.
  int RangeExclusive(int lo, int hi);
  /// A float in [lo, hi]; either end may come up.
  float RangeFloat(float lo, float hi);
  /// A float in [0, 1).
  float Value01();
  bool Chance(float p) { return Value01() < p; }
  std::mt19937_64& generator() { return gen_; }

 private:
  std::mt19937_64 gen_;
};

}  // namespace eng
