#include <gtest/gtest.h>

#include "games/ninja/NinjaEscapeGameMg.h"
#include "tests/fixtures/InProcessGame.h"

namespace NinjaEscapeGame {
namespace {
using testing_support::InProcessGame;

TEST(NinjaEscapeRules, StartsAfterTheCountdownWithBothScoresAtZero) {
  InProcessGame game("NinjaEscapeGame", /*vsHuman=*/true, /*difficulty=*/1);
  ASSERT_TRUE(game.UntilPlay());
  ASSERT_NE(game.Game<NinjaEscapeGameMg>(), nullptr);
  EXPECT_EQ(game.Score(true), "0");
  EXPECT_EQ(game.Score(false), "0");
}

}  // namespace
}  // namespace NinjaEscapeGame
