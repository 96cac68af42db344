#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::MonkeyGame;

// Random taps, holds and keys over both halves against the computer at every level and
// between two people, at 60, 30 and 20 frames a second: every race ends once, with the side
// that fell losing, or else the side ahead winning; no score moves before play starts or after
// the end.
TEST(KangarooMonkey, EveryRaceEndsOnceWithTheRightWinner) {
  std::vector<MonkeyGame> plays = testing_support::EveryOpponent({3, 11});
  for (int fps : {30, 20})
    for (const char* vs : {"ai", "human"}) plays.push_back({vs, "hard", 7, fps});
  const std::vector<GameRun> runs = testing_support::RunMonkeyGames("KanGarooGame", plays, {"--max-seconds", "400"});
  for (size_t i = 0; i < runs.size(); ++i) {
    const GameRun& run = runs[i];
    const std::string which = plays[i].Name();
    ASSERT_EQ(run.exitCode, 0) << which;
    const auto ends = run.All("game_end");
    ASSERT_EQ(ends.size(), 1u) << which;
    EXPECT_EQ(testing_support::ScoresOutsidePlay(run), "") << which;
    const double end = ends[0].value("t", -1.0);
    const bool redWin = ends[0]["red_win"].get<bool>();
    const auto falls = run.All("game_event", "fall");
    if (!falls.empty() && falls.front().value("t", 0.0) < end) {
      EXPECT_EQ(redWin, falls.front().value("value", "") == "blue") << which << " the side that fell loses";
    } else {
      const int red = std::stoi(run.LastScore("red")), blue = std::stoi(run.LastScore("blue"));
      EXPECT_NE(red, blue) << which;
      EXPECT_EQ(redWin, red > blue) << which;
    }
  }
}

}  // namespace
