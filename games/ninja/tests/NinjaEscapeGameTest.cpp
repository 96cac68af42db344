#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::MonkeyGame;

// Random fingers over both halves, against every difficulty and between two people, at 60,
// 30 and 20 fps: the course wins in the end (it speeds up to 2000 and its obstacles come too
// close to dodge), so every run ends once, for the side with more life left, with no life
// lost before play or after the end.
TEST(NinjaEscapeGame, MonkeyGamesEndOnceForTheSideWithMoreLife) {
  std::vector<MonkeyGame> plays = testing_support::EveryOpponent({3, 11});
  for (int fps : {30, 20}) {
    plays.push_back({"ai", "hard", 5, fps});
    plays.push_back({"human", "normal", 5, fps});
  }
  const std::vector<GameRun> runs = testing_support::RunMonkeyGames("NinjaEscapeGame", plays);
  for (size_t i = 0; i < plays.size(); ++i) {
    const GameRun& run = runs[i];
    const std::string which = plays[i].Name();
    ASSERT_EQ(run.exitCode, 0) << which;
    auto ends = run.All("game_end");
    ASSERT_EQ(ends.size(), 1u) << which;
    const bool redWin = ends[0]["red_win"].get<bool>();
    EXPECT_EQ(run.LastScore(redWin ? "blue" : "red"), "00") << which;
    EXPECT_NE(run.LastScore(redWin ? "red" : "blue"), "00") << which;
    EXPECT_EQ(run.All("game_event", "fall").size(), 1u) << which;
    EXPECT_EQ(testing_support::ScoresOutsidePlay(run, {.openings = {"03"}}), "") << which;
  }
}

// Leaving by the exit control mid-run goes home with no end.
TEST(NinjaEscapeGame, LeavingMidRunEndsNothing) {
  const GameRun run = testing_support::RunGame({"--game", "NinjaEscapeGame", "--vs", "human", "--max-seconds", "12"},
                                               "0 wait play_start\n+0.5 key space\n+1 tap 600 1900\n+1 tap @ExitGo\n");
  ASSERT_EQ(run.exitCode, 3);
  const auto home = run.All("dialog_open", "GameHome");
  ASSERT_FALSE(home.empty());
  const double left = home.back()["t"].get<double>();
  const double start = run.First("play_start")["t"].get<double>();
  size_t flips = 0;  // the key and the tap, before the exit is pressed
  for (auto& j : run.All("sound", "Sound/NinjaEscapeGame/ninja_sound_jump")) flips += j["t"].get<double>() < start + 2.4;
  EXPECT_EQ(flips, 2u);
  for (auto& j : run.All("sound")) {
    if (!j.value("clip", "").starts_with("Sound/NinjaEscapeGame/")) continue;
    EXPECT_LE(j["t"].get<double>(), left) << j.dump();
  }
  EXPECT_TRUE(run.All("game_end").empty());
}

}  // namespace
