#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::MonkeyGame;

// Random fingers and keys on both halves, against the computer at every level and between two
// people, at 60, 30 and 20 frames a second: every game ends once, with a side at 2; scores
// change only in play, one point for every bout that a body ended, none for heads meeting.
TEST(SnakeMonkey, EveryRunEndsOnceWithTwoPoints) {
  const std::vector<MonkeyGame> plays = testing_support::EveryOpponentAtEveryRate({3, 11}, 5, 7);
  const auto runs = testing_support::RunMonkeyGames("SnakeGame", plays);
  for (size_t i = 0; i < plays.size(); ++i) {
    const GameRun& run = runs[i];
    const std::string which = plays[i].Name();
    ASSERT_EQ(testing_support::OneEnd(run), "") << which;
    const bool redWin = run.All("game_end")[0]["red_win"].get<bool>();
    EXPECT_EQ(run.LastScore(redWin ? "red" : "blue"), "02") << which;
    size_t points = 0;
    for (const auto& e : run.All("game_event", "bout_end")) points += e.value("value", "") != "heads";
    const std::string loser = run.LastScore(redWin ? "blue" : "red");
    EXPECT_EQ(points, size_t(2 + (loser.empty() ? 0 : std::stoi(loser)))) << which;
    EXPECT_EQ(testing_support::ScoresOutsidePlay(run), "") << which;
  }
}

}  // namespace
