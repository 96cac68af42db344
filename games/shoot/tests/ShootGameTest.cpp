#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/shoot/ShootTemplate.h"
#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::EveryOpponent;
using testing_support::GameRun;
using testing_support::MonkeyGame;
using testing_support::RunMonkeyGames;

int Points(const GameRun& run, const std::string& side) {
  int n = 0;
  for (auto& e : run.All("game_event", "target_hit"))
    if (e.value("game", "") == ShootGame::kGameName && e.value("value", "") == side) n += e.value("score", 0);
  return n;
}

// Random fingers and keys over both halves against the computer at each level and between two
// people, at 60, 30 and 20 frames per second: every run ends once, 60 s after the game was
// laid out, with the points of the targets hit; no score moves before play starts or after the
// end, and no shot leaves the field.
TEST(ShootGame, MonkeyRunsEndOnceAfterSixtySeconds) {
  std::vector<MonkeyGame> plays = EveryOpponent({3}, 60);
  for (const MonkeyGame& p : EveryOpponent({8}, 20)) plays.push_back(p);
  plays.push_back({"human", "normal", 13, 30});
  const std::vector<GameRun> played = RunMonkeyGames(ShootGame::kGameName, plays, {"--max-seconds", "200"});
  for (size_t i = 0; i < plays.size(); ++i) {
    const GameRun& run = played[i];
    const std::string which = plays[i].Name();
    ASSERT_EQ(run.exitCode, 0) << which;
    const auto ends = run.All("game_end");
    ASSERT_EQ(ends.size(), 1u) << which;
    const int red = std::stoi(run.LastScore("red")), blue = std::stoi(run.LastScore("blue"));
    EXPECT_EQ(ends[0]["red_win"].get<bool>(), red >= blue) << which;
    EXPECT_EQ(Points(run, "red"), red) << which;
    EXPECT_EQ(Points(run, "blue"), blue) << which;
    EXPECT_TRUE(run.All("game_event", "shot_lost").empty()) << which;
    const double loaded = run.First("game_load")["t"].get<double>();
    EXPECT_NEAR(ends[0]["t"].get<double>() - loaded, 60, 0.2) << which;
    EXPECT_EQ(testing_support::ScoresOutsidePlay(run), "") << which;
  }
}

}  // namespace
