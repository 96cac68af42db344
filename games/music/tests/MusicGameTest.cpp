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

size_t Judged(const GameRun& run, const char* side, const char* type) {
  size_t n = 0;
  for (auto& j : run.All("game_event", "judge"))
    n += j.value("value", "") == side && j.value("type", "") == type ? 1 : 0;
  return n;
}

// Monkey fingers against the computer at every level and between two people, at 60, 30 and
// 20 frames a second: one end each, no points outside play, and the end shows the last scores.
TEST(MusicGame, MonkeyGamesEndOnceAtEveryFrameRate) {
  const auto plays = testing_support::EveryOpponentAtEveryRate({3, 8}, 3, 3);
  const auto runs = testing_support::RunMonkeyGames("MusicGame", plays);
  for (size_t i = 0; i < runs.size(); ++i) {
    const GameRun& run = runs[i];
    const std::string which = plays[i].Name();
    ASSERT_EQ(testing_support::OneEnd(run), "") << which;
    EXPECT_EQ(testing_support::ScoresOutsidePlay(run), "") << which;
    const int red = run.LastScoreValue("red"), blue = run.LastScoreValue("blue");
    EXPECT_EQ(run.All("game_end")[0]["red_win"].get<bool>(), red >= blue) << which;
  }
}

// The computer's levels differ: the harder it plays, the larger its share of greats.
TEST(MusicGame, HarderComputersPlayMoreGreats) {
  const auto plays = ComputerPlays();
  const auto runs = testing_support::RunMonkeyGames("MusicGame", plays);
  std::map<std::string, std::pair<size_t, size_t>> byLevel;  // greats, goods
  for (size_t i = 0; i < runs.size(); ++i) {
    if (plays[i].vs != "ai") continue;
    byLevel[plays[i].difficulty].first += Judged(runs[i], "blue", "great");
    byLevel[plays[i].difficulty].second += Judged(runs[i], "blue", "good");
  }
  auto share = [&](const char* level) {
    const auto [greats, goods] = byLevel[level];
    return double(greats) / double(std::max<size_t>(1, greats + goods));
  };
  EXPECT_LT(share("easy") + 0.05, share("normal"));
  EXPECT_LT(share("normal") + 0.05, share("hard"));
}

}  // namespace
