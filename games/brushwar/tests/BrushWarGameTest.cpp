#include <gtest/gtest.h>

#include "tests/fixtures/RunGame.h"

namespace {

TEST(BrushWarGame, MonkeyFinishesAgainstEveryOpponent) {
  for (const auto& run : testing_support::RunMonkeyGames("BrushWarGame", testing_support::EveryOpponent({3}))) {
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.All("game_end").size(), 1u);
  }
}

}  // namespace
