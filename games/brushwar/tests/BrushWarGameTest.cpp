#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;

// The computer at every level over several seeds, against monkey fingers.
std::vector<testing_support::MonkeyGame> ComputerPlays() {
  std::vector<testing_support::MonkeyGame> plays;
  for (int seed : {4, 9, 15})
    for (const char* level : {"easy", "normal", "hard"}) plays.push_back({"ai", level, seed, 60});
  return plays;
}

// Monkey fingers against the computer at every level and between two people, at 60, 30 and
// 20 frames a second: one end each, no cells counted outside play, the winner the larger count.
TEST(BrushWarGame, MonkeyGamesEndOnceAtEveryFrameRate) {
  const auto plays = testing_support::EveryOpponentAtEveryRate({3, 8}, 3, 3);
  const auto runs = testing_support::RunMonkeyGames("BrushWarGame", plays);
  for (size_t i = 0; i < runs.size(); ++i) {
    const GameRun& run = runs[i];
    const std::string which = plays[i].Name();
    ASSERT_EQ(testing_support::OneEnd(run), "") << which;
    EXPECT_EQ(testing_support::ScoresOutsidePlay(run), "") << which;
    const int red = run.LastScoreValue("red"), blue = run.LastScoreValue("blue");
    EXPECT_LE(red + blue, 78) << which;
    EXPECT_EQ(run.First("game_end")["red_win"].get<bool>(), red >= blue) << which;
  }
}

// The computer's levels differ: the harder it plays, the sooner it takes a new power-up.
TEST(BrushWarGame, HarderComputersReachPowerUpsSooner) {
  const auto plays = ComputerPlays();
  const auto runs = testing_support::RunMonkeyGames("BrushWarGame", plays);
  std::map<std::string, std::pair<double, int>> waits;  // total seconds, count
  for (size_t i = 0; i < runs.size(); ++i) {
    if (plays[i].vs != "ai") continue;
    double placed = -1;
    for (auto& j : runs[i].trace) {
      if (j.value("ev", "") != "game_event") continue;
      if (j.value("name", "") == "prop_placed") placed = j.value("t", 0.0);
      if (j.value("name", "") == "prop_taken" && j.value("value", "") == "blue" && placed >= 0) {
        waits[plays[i].difficulty].first += j.value("t", 0.0) - placed;
        waits[plays[i].difficulty].second += 1;
      }
    }
  }
  auto mean = [&](const char* level) { return waits[level].first / std::max(1, waits[level].second); };
  ASSERT_GT(waits["easy"].second, 3);
  ASSERT_GT(waits["hard"].second, 3);
  EXPECT_GT(mean("easy"), mean("normal") + 0.3);
  EXPECT_GT(mean("normal"), mean("hard") + 0.2);
}

}  // namespace
