#include <gtest/gtest.h>

#include <map>

#include "engine/random/Random.h"
#include "games/countfish/CountFishCoutBoxMg.h"

namespace CountFish {
namespace {

// The computer is right at its difficulty's rate; a miss is off by -3 to +5, never by 0.
TEST(CountFishGuess, RightAtTheDifficultysRateAndMissesNearby) {
  eng::Random random(7);
  for (float chance : {0.45f, 0.65f, 0.9f}) {
    const int draws = 20000, truth = 10;
    int right = 0;
    std::map<int, int> misses;
    for (int i = 0; i < draws; ++i) {
      auto g = CountFishCoutBoxMg::MakeGuess(truth, chance, random);
      EXPECT_EQ(g.right, g.number == truth);
      if (g.right) ++right;
      else ++misses[g.number - truth];
    }
    EXPECT_NEAR(double(right) / draws, chance, 0.015) << chance;
    ASSERT_EQ(misses.size(), 8u) << chance;
    EXPECT_EQ(misses.begin()->first, -3);
    EXPECT_EQ(misses.rbegin()->first, 5);
    EXPECT_EQ(misses.count(0), 0u);
    // A drawn 0 is redrawn above the truth, so +1 comes up more often than -1.
    EXPECT_GT(misses[1], misses[-1] * 1.1) << chance;
  }
}

}  // namespace
}  // namespace CountFish
