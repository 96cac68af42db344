#pragma once
#include <cstdint>
#include <vector>

#include "engine/random/Random.h"

namespace KanGarooGame {

/// The course both sides run: the opening pieces from the template, then a random
/// continuation that both sides read at their own pace, so the blue strip repeats the red one
/// piece for piece. The continuation comes from a stream of its own, seeded once per race, so
/// the course depends on the seed alone: not on how far ahead the view reaches nor on what
/// the computer draws.
class GoundData {
 public:
  /// The opening course, size x 100 per piece; positive entries are ground, others gaps.
  std::vector<int> standardMapData;
  int redIndex = 0;
  int noRedIndex = 0;
  /// The random continuation: ground at even entries, gaps (negative) at odd ones.
  std::vector<float> CreateData;

  const std::vector<int>& DefualtData() const { return standardMapData; }

  /// Starts a new race's continuation, drawn from a stream with this seed.
  void ResetData(uint64_t seed);
  /// The side's next entry of the continuation, drawn when this side is the first to need it.
  float GatMapData(bool isRed);
  void RandomData();
  float RandomGround();
  float RandomSpace();

 private:
  eng::Random stream_;
};

}  // namespace KanGarooGame
