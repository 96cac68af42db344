#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::EveryOpponent;
using testing_support::GameRun;
using testing_support::MonkeyGame;

// Scores change only while play is on, and a side never shows more than its two bouts.
void ExpectScoresInPlayUpToTwo(const GameRun& run, const std::string& which) {
  EXPECT_EQ(testing_support::ScoresOutsidePlay(run), "") << which;
  for (const auto& s : run.All("score")) EXPECT_LE(s.value("value", 0), 2) << which << " " << s.dump();
}

// Random fingers and keys on both halves, against the computer at every level and at 60, 30
// and 20 frames a second: the computer runs its course and every game ends once, two bouts
// to at most one.
TEST(MazeMonkey, AgainstTheComputerEveryRunEndsOnce) {
  std::vector<MonkeyGame> plays;
  for (const MonkeyGame& p : EveryOpponent({3, 11}))
    if (p.vs == "ai") plays.push_back(p);
  for (int fps : {30, 20}) plays.push_back({"ai", "normal", 5, fps});
  const auto runs = testing_support::RunMonkeyGames("MazeGame", plays);
  for (size_t i = 0; i < plays.size(); ++i) {
    const GameRun& run = runs[i];
    const std::string which = plays[i].Name();
    ASSERT_EQ(testing_support::OneEnd(run), "") << which;
    const bool redWin = run.All("game_end")[0]["red_win"].get<bool>();
    EXPECT_EQ(run.LastScore(redWin ? "red" : "blue"), "02") << which;
    EXPECT_EQ(run.All("game_event", "bout_won").size(), size_t(2 + std::stoi(run.LastScore(redWin ? "blue" : "red"))))
        << which;
    ExpectScoresInPlayUpToTwo(run, which);
  }
}

// Two random players seldom find the way out of a maze, so their game may go on for as long
// as they play: it runs on without a fault, and whatever it reaches follows the rules.
TEST(MazeMonkey, TwoRandomPlayersPlayOnSafely) {
  std::vector<MonkeyGame> plays{{"human", "normal", 3, 60}, {"human", "normal", 7, 20}};
  const auto runs = testing_support::RunMonkeyGames("MazeGame", plays, {"--max-seconds", "90"});
  for (size_t i = 0; i < plays.size(); ++i) {
    const GameRun& run = runs[i];
    const std::string which = plays[i].Name();
    EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 3) << which << " " << run.exitCode;
    EXPECT_EQ(run.All("game_end").size(), run.exitCode == 0 ? 1u : 0u) << which;
    EXPECT_FALSE(run.All("play_start").empty()) << which;
    ExpectScoresInPlayUpToTwo(run, which);
  }
}

}  // namespace
