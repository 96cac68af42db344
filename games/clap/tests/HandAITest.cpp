#include <gtest/gtest.h>

#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "games/clap/HandAI.h"

namespace ClapHandsGame {
namespace {

class HandAITest : public ::testing::Test {
 protected:
  dp::AppContext context;
  eng::Engine engine{eng::Engine::Options{}};
};

struct Level {
  int level;
  double defence;        // share of dodges meant to succeed
  float waitMin, waitMax;  // seconds before the computer slaps
};
constexpr Level kLevels[] = {{0, 0.56, 2, 2}, {1, 0.71, 2, 3}, {2, 0.86, 2, 5}};

TEST_F(HandAITest, DodgeDelaysFollowTheDifficulty) {
  constexpr int kDraws = 20000;
  for (const Level& l : kLevels) {
    HandAI ai(l.level);
    int early = 0;
    for (int i = 0; i < kDraws; ++i) {
      float d = ai.ExcuteHideTime();
      ASSERT_GE(d, 0.f) << l.level;
      ASSERT_LE(d, 0.6f) << l.level;
      // Nothing falls between the two ranges: a delay is meant to beat the slap or not.
      ASSERT_TRUE(d <= 0.38f || d >= 0.4f) << l.level << ": " << d;
      early += d <= 0.38f;
    }
    EXPECT_NEAR(double(early) / kDraws, l.defence, 0.015) << l.level;
  }
}

TEST_F(HandAITest, AttackWaitsFollowTheDifficulty) {
  for (const Level& l : kLevels) {
    HandAI ai(l.level);
    float lo = 99, hi = 0;
    for (int i = 0; i < 2000; ++i) {
      float w = ai.ExcuteAttackTime();
      lo = std::min(lo, w);
      hi = std::max(hi, w);
    }
    EXPECT_GE(lo, l.waitMin) << l.level;
    EXPECT_LE(hi, l.waitMax) << l.level;
    // The whole range is used.
    EXPECT_LE(lo, l.waitMin + 0.05f) << l.level;
    EXPECT_GE(hi, l.waitMax - 0.05f) << l.level;
  }
}

TEST_F(HandAITest, LevelIsClampedToTheTable) {
  EXPECT_EQ(HandAI(-3).AILevel, 0);
  EXPECT_EQ(HandAI(1).AILevel, 1);
  EXPECT_EQ(HandAI(9).AILevel, 2);
}

}  // namespace
}  // namespace ClapHandsGame
