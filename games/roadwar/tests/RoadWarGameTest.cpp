#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::MonkeyGame;

size_t Events(const GameRun& run, const std::string& name, const std::string& value = "") {
  size_t n = 0;
  for (auto& j : run.All("game_event", name))
    if (value.empty() || j.value("value", "") == value) ++n;
  return n;
}

// Random fingers over both halves, against every difficulty and between two people, at 60,
// 30 and 20 fps: twelve pairs come, then one fight, one winner with "01", and no score moves
// before play or after the end. The computer always reaches its lane before the gates do, so
// it takes one gate of every pair; and the harder it is, the more often it takes the better.
TEST(RoadWarGame, MonkeyGamesEndWithOneFightAndOneWinner) {
  std::vector<MonkeyGame> plays = testing_support::EveryOpponent({3, 11, 27});
  for (int fps : {30, 20}) {
    plays.push_back({"ai", "hard", 5, fps});
    plays.push_back({"human", "normal", 5, fps});
  }
  const std::vector<GameRun> runs = testing_support::RunMonkeyGames("RoadWarGame", plays);
  std::map<std::string, std::pair<size_t, size_t>> better;  // by difficulty: better, all
  for (size_t i = 0; i < plays.size(); ++i) {
    const GameRun& run = runs[i];
    const std::string which = plays[i].Name();
    ASSERT_EQ(run.exitCode, 0) << which;
    auto ends = run.All("game_end");
    ASSERT_EQ(ends.size(), 1u) << which;
    EXPECT_EQ(Events(run, "gates"), 12u) << which;
    EXPECT_EQ(Events(run, "dragon_died"), 1u) << which;
    EXPECT_LE(Events(run, "gate_taken", "red"), 12u) << which;
    const bool redWin = ends[0]["red_win"].get<bool>();
    EXPECT_EQ(run.LastScore(redWin ? "red" : "blue"), "01") << which;
    EXPECT_EQ(testing_support::ScoresOutsidePlay(run), "") << which;
    if (plays[i].vs == "ai") {
      EXPECT_EQ(Events(run, "gate_taken", "blue"), 12u) << which;
      EXPECT_EQ(Events(run, "ai_lane"), 12u) << which;
      auto& b = better[plays[i].difficulty];
      b.first += Events(run, "ai_lane", "better");
      b.second += Events(run, "ai_lane");
    }
  }
  auto rate = [&](const char* level) { return double(better[level].first) / double(better[level].second); };
  EXPECT_LT(rate("easy"), 0.45);
  EXPECT_GT(rate("hard"), 0.55);
  EXPECT_LT(rate("easy"), rate("normal"));
  EXPECT_LT(rate("normal"), rate("hard"));
}

// Keys steer red's dragon into the gates; leaving by the exit control mid-game goes home with
// no end, no fight and nothing of the game after it.
TEST(RoadWarGame, KeysSteerAndLeavingMidGameEndsNothing) {
  const GameRun run = testing_support::RunGame(
      {"--game", "RoadWarGame", "--vs", "ai", "--difficulty", "hard", "--max-seconds", "30"},
      "0 wait play_start\n+1 key d\n+7 key a\n+4.5 tap @ExitGo\n");
  ASSERT_EQ(run.exitCode, 3);
  const auto home = run.All("dialog_open", "GameHome");
  ASSERT_FALSE(home.empty());
  const double left = home.back()["t"].get<double>();
  // The right "+5", then the left "x2".
  auto taken = run.All("game_event", "gate_taken");
  std::vector<std::string> red;
  for (auto& j : taken)
    if (j.value("value", "") == "red") red.push_back(j.value("gate", ""));
  EXPECT_EQ(red, (std::vector<std::string>{"+5", "\u00d72"}));
  for (auto& j : run.All("game_event")) EXPECT_LE(j["t"].get<double>(), left) << j.dump();
  for (auto& j : run.All("sound")) {
    if (!j.value("clip", "").starts_with("Sound/RoadWarGame/")) continue;
    EXPECT_LE(j["t"].get<double>(), left) << j.dump();
  }
  EXPECT_TRUE(run.All("game_end").empty());
  EXPECT_EQ(run.LastScore("red"), "0");
}

}  // namespace
