#include <gtest/gtest.h>

#include <cmath>

#include "games/skyscraper/SkyscraperTuning.h"
#include "games/skyscraper/TowerBase.h"

namespace SkyscraperGame {
namespace {

constexpr float kStep = 0.02f;

struct Settle {
  float y;
  int steps;
};

// Runs the base rule from y for a tower of n blocks until it rests (or 30 s pass).
Settle RunBase(int n, float y) {
  Settle s{y, 0};
  float v = 0;
  while (s.steps < 1500) {
    v = TowerBase::Velocity(n, s.y, v, kStep);
    if (v == 0) break;
    s.y += v * kStep;
    ++s.steps;
  }
  return s;
}

TEST(SkyscraperTowerBase, SettlesAtItsDepthFromAnywhere) {
  struct Case {
    int n;
    float from;
    float depth;
  } cases[] = {
      {0, 0, 0},      {1, 0, 0},           // fewer than two blocks: the base stays up
      {0, -300, 0},   {1, -568, 0},        // and comes back to 0 when the tower fell
      {2, 0, -142},   {5, 0, -568},        // one block's height per block above the first
      {5, -710, -568}, {3, -568, -284},    // a tower that lost blocks lifts its base again
      {12, 0, -1562},
  };
  for (const Case& c : cases) {
    const Settle s = RunBase(c.n, c.from);
    EXPECT_NEAR(s.y, c.depth, kTuning.floorTolerance) << c.n << " blocks from " << c.from;
    EXPECT_TRUE(TowerBase::AtRest(c.n, s.y)) << c.n << " blocks from " << c.from;
    if (c.n < 2) {
      EXPECT_FLOAT_EQ(s.y, 0) << "returns exactly to rest, never above it";
    }
    EXPECT_LT(s.steps, 1500);
  }
}

TEST(SkyscraperTowerBase, SinksSmoothlyAndNeverOvershoots) {
  // From rest to five blocks deep: no faster than the floor speed, speeding up slower than
  // gravity so the tower rides down, and resting inside the band on the first arrival.
  float y = 0, v = 0, lowest = 0;
  for (int i = 0; i < 600; ++i) {
    const float next = TowerBase::Velocity(5, y, v, kStep);
    EXPECT_GE(next, -kTuning.floorSpeed);
    EXPECT_LE((v - next) / kStep, kTuning.floorAccel + 1e-3f);
    EXPECT_LT(kTuning.floorAccel, 100 * 9.81f);
    v = next;
    y += v * kStep;
    lowest = std::min(lowest, y);
  }
  EXPECT_GE(lowest, -568 - kTuning.floorTolerance);
  EXPECT_NEAR(y, -568, kTuning.floorTolerance);
}

TEST(SkyscraperStages, BlocksNarrowEveryTenSeconds) {
  EXPECT_EQ(StageAt(0), 0);
  EXPECT_EQ(StageAt(9.99f), 0);
  EXPECT_EQ(StageAt(10), 1);
  EXPECT_EQ(StageAt(19.99f), 1);
  EXPECT_EQ(StageAt(20), 2);
  EXPECT_EQ(StageAt(29), 2);
  EXPECT_GT(kTuning.stages[0].width, kTuning.stages[2].width);
}

}  // namespace
}  // namespace SkyscraperGame
