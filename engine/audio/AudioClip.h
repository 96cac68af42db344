#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

/// A sound made at start-up: mono 16-bit samples at kRate.
struct AudioClip {
  static constexpr int kRate = 44100;
  std::string name;
  std::vector<int16_t> samples;
  float Seconds() const { return float(samples.size()) / kRate; }
};

}  // namespace eng
