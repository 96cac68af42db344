#include "games/skyscraper/TowerBase.h"

#include <algorithm>
#include <cmath>

#include "games/skyscraper/SkyscraperTuning.h"

namespace SkyscraperGame::TowerBase {

float Depth(int n) { return n < kTuning.downNum ? 0.f : -kTuning.downHeight * float(n - 1); }

bool AtRest(int n, float y) {
  if (n < kTuning.downNum) return y >= 0;
  return std::abs(std::abs(y) - kTuning.downHeight * float(n - 1)) <= kTuning.floorTolerance;
}

float Velocity(int n, float y, float currentVelocity, float dt) {
  if (AtRest(n, y) || !(dt > 0)) return 0;
  const float depth = Depth(n);
  if (y < depth) return std::min(kTuning.floorSpeed, (depth - y) / dt);  // up, landing on the depth
  // Down: a tower riding on the base follows it only while it accelerates slower than gravity.
  const float from = std::min(0.f, currentVelocity);
  return std::max({-kTuning.floorSpeed, from - kTuning.floorAccel * dt, (depth - y) / dt});
}

}  // namespace SkyscraperGame::TowerBase
