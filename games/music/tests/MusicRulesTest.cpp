#include <gtest/gtest.h>

#include "games/music/MusicGameMg.h"
#include "tests/fixtures/InProcessGame.h"

namespace MusicGame {
namespace {
using testing_support::InProcessGame;

TEST(MusicRules, StartsAfterTheCountdownWithBothScoresAtZero) {
  InProcessGame game("MusicGame", /*vsHuman=*/true, /*difficulty=*/1);
  ASSERT_TRUE(game.UntilPlay());
  ASSERT_NE(game.Game<MusicGameMg>(), nullptr);
  EXPECT_EQ(game.Score(true), "0");
  EXPECT_EQ(game.Score(false), "0");
}

}  // namespace
}  // namespace MusicGame
