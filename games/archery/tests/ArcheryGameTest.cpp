#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/archery/ArcheryTemplate.h"
#include "games/archery/ArcheryTuning.h"
#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::EveryOpponent;
using testing_support::GameRun;
using testing_support::MonkeyGame;
using testing_support::RunMonkeyGames;

size_t Count(const GameRun& run, const std::string& name, const std::string& side) {
  size_t n = 0;
  for (auto& e : run.All("game_event", name))
    if (e.value("game", "") == ArcheryGame::kGameName && e.value("value", "") == side) ++n;
  return n;
}

// Random fingers over both halves against the computer at each level and between two people,
// at 60, 30 and 20 frames per second: every run ends once, at the start of a map after a side
// reached 60, with each point a target knocked down; no score moves before play starts or
// after the end. Two people who never shoot would keep a map open for ever: a map ends only
// by its targets or by both sides' arrows.
TEST(ArcheryGame, MonkeyRunsEndOnceWithAWinnerAtSixty) {
  std::vector<MonkeyGame> plays = EveryOpponent({3}, 60);
  for (const MonkeyGame& p : EveryOpponent({8}, 20)) plays.push_back(p);
  plays.push_back({"ai", "hard", 21, 30});
  const std::vector<GameRun> played = RunMonkeyGames(ArcheryGame::kGameName, plays, {"--max-seconds", "1500"});
  for (size_t i = 0; i < plays.size(); ++i) {
    const GameRun& run = played[i];
    const std::string which = plays[i].Name();
    ASSERT_EQ(run.exitCode, 0) << which;
    const auto ends = run.All("game_end");
    ASSERT_EQ(ends.size(), 1u) << which;
    const int red = std::stoi(run.LastScore("red")), blue = std::stoi(run.LastScore("blue"));
    EXPECT_EQ(ends[0]["red_win"].get<bool>(), red >= blue) << which;
    EXPECT_GE(std::max(red, blue), ArcheryGame::kTuning.WinScore) << which;
    EXPECT_EQ(Count(run, "target_down", "red"), size_t(red)) << which;
    EXPECT_EQ(Count(run, "target_down", "blue"), size_t(blue)) << which;
    EXPECT_EQ(testing_support::ScoresOutsidePlay(run), "") << which;
  }
}

}  // namespace
