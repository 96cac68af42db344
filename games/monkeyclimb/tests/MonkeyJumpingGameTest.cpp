#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::MonkeyGame;

// Random fingers and keys over both halves against every computer and between two people, at
// 60, 30 and 20 frames per second: each run ends once, with the side that took two bouts, no
// score shown before play first starts or after the end, and one point per bout decided.
TEST(MonkeyJumpingGame, MonkeyRunsEndOnceWithTheSideThatTookTwoBouts) {
  const std::vector<MonkeyGame> plays = testing_support::EveryOpponentAtEveryRate({3, 11}, 7, 9);
  const std::vector<GameRun> runs = testing_support::RunMonkeyGames("MonkeyJumpingGame", plays);
  for (size_t i = 0; i < runs.size(); ++i) {
    const GameRun& run = runs[i];
    const std::string which = plays[i].Name();
    ASSERT_EQ(run.exitCode, 0) << which;
    const auto ends = run.All("game_end");
    ASSERT_EQ(ends.size(), 1u) << which;
    const int red = std::stoi(run.LastScore("red")), blue = std::stoi(run.LastScore("blue"));
    EXPECT_EQ(std::max(red, blue), 2) << which;
    EXPECT_NE(red, blue) << which;
    EXPECT_EQ(ends[0]["red_win"].get<bool>(), red > blue) << which;
    EXPECT_EQ(int(run.All("game_event", "top_reached").size()), red + blue) << which;
    EXPECT_EQ(testing_support::ScoresOutsidePlay(run, {.openings = {"0", "00"}, .wholeStartFrame = true}), "") << which;
  }
}

}  // namespace
