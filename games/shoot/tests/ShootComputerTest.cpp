#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "games/shoot/ShootAI.h"
#include "games/shoot/tests/ShootTable.h"

namespace ShootGame {
namespace {
using testing_support::Table;

std::vector<double> ShotTimes(const Table& t, const std::string& side) {
  std::vector<double> out;
  for (auto& j : t.All("game_event", "name", "shot"))
    if (j["value"] == side) out.push_back(j["t"].get<double>());
  return out;
}

// The easy computer fires wildly at nearly every check, 0.3 s apart while it has shots; once
// its magazine is empty it waits 2 s, although a shot is back after 1 s.
TEST(ShootComputer, AnEmptyMagazineHoldsTheComputerForTwoSeconds) {
  Table t(false, 0);
  ASSERT_TRUE(t.Started());
  t.Run(12);
  const std::vector<double> shots = ShotTimes(t, "blue");
  ASSERT_GE(shots.size(), 8u);
  int bursts = 0;
  for (size_t i = 1; i < shots.size(); ++i) {
    const double gap = shots[i] - shots[i - 1];
    EXPECT_GE(gap, kTuning.AiShotGap - 1e-3) << i;
    if (gap > 1.5) {
      ++bursts;
      EXPECT_GE(gap, kTuning.EmptyPause - 1e-3) << i;
    }
  }
  EXPECT_GE(bursts, 1);
}

// The computer's aim is safe with the gun lying level: no line meets a row then, and the
// direction of fire is a unit vector at every angle.
TEST(ShootComputer, ALevelGunMeetsNoRow) {
  Table t(false, 2);
  ASSERT_TRUE(t.Started());
  for (float angle : {-90.f, 90.f, 0.f, 45.f}) {
    t.HoldGun(false, angle);
    Player* blue = t.Side(false);
    EXPECT_NEAR(blue->ShootDir().Length(), 1, 1e-4) << angle;
    const bool level = std::abs(angle) == 90;
    EXPECT_EQ(blue->PosX(t.Target(false, 0)->node()->position().y).has_value(), !level) << angle;
    ASSERT_NE(blue->shootAI, nullptr);
    blue->shootAI->shootRange = {0, 0, 0};
    blue->shootAI->NeedShoot();
  }
}

// The levels differ: over the same seeds the hard computer, which fires wild far less often,
// scores more than the easy one.
TEST(ShootComputer, TheHardComputerScoresMoreThanTheEasyOne) {
  int points[3] = {0, 0, 0};
  for (int level : {0, 2}) {
    for (uint64_t seed : {2u, 9u, 17u}) {
      Table t(false, level, 1.f / 30);
      t.engine.random().Seed(seed);
      ASSERT_TRUE(t.Started());
      ASSERT_TRUE(t.RunUntil([&] { return !t.All("game_end").empty(); }, 70));
      points[level] += std::stoi(t.Score(false));
    }
  }
  EXPECT_LT(points[0], points[2]) << points[0] << " " << points[2];
}

}  // namespace
}  // namespace ShootGame
