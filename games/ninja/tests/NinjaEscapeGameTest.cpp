#include <gtest/gtest.h>

#include "tests/fixtures/RunGame.h"

namespace {

TEST(NinjaEscapeGame, MonkeyFinishesAgainstEveryOpponent) {
  for (const auto& run : testing_support::RunMonkeyGames("NinjaEscapeGame", testing_support::EveryOpponent({3}))) {
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.All("game_end").size(), 1u);
  }
}

}  // namespace
