#include <gtest/gtest.h>

#include <string>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::RunGame;

// Taps marks one after another, 0.1 s apart.
std::string Marks(std::initializer_list<int> cells) {
  std::string s;
  for (int c : cells) s += "+0.1 tap @Item_" + std::to_string(c) + "\n";
  return s;
}

// Blue begins the first game and it is drawn, so red begins game 2 and wins it; blue, the
// loser, begins games 3 and 4, and red wins both: 3 games to 0.
std::string Script() {
  std::string s = "0 wait play_start\n" + Marks({4, 0, 2, 6, 3, 5, 1, 7, 8});
  s += "0 wait game_event:game_drawn\n+2.2 tap @Item_0\n" + Marks({3, 1, 4, 2});  // red begins, takes the left column
  for (int game = 0; game < 2; ++game) {
    s += "0 wait game_event:game_won\n+1.0 tap @Item_5\n";  // during the pause: ignored
    s += "+1.2 tap @Item_3\n";
    s += Marks({0, 4, 1, 8, 2});  // blue 3, red 0, blue 4, red 1, blue 8, red 2
  }
  return s;
}

TEST(ConnectionGame, TwoPlayerMatchPlaysToTheEnd) {
  auto run = RunGame({"--game", "ConnectionGame", "--vs", "human", "--exit-on", "dialog_open:GameEnd"}, Script());
  ASSERT_EQ(run.exitCode, 0);

  auto countdown = run.First("dialog_open", "GameStartAni");
  auto start = run.First("play_start");
  ASSERT_FALSE(countdown.is_null());
  ASSERT_FALSE(start.is_null());
  const double frame = 1.0 / 60;
  EXPECT_NEAR(start["t"].get<double>() - countdown["t"].get<double>(), frame + 0.75 + 0.5 + 0.54 + 0.8, 1.5 * frame);

  EXPECT_EQ(run.LastScore("red"), "03");
  EXPECT_EQ(run.LastScore("blue"), "0");
  std::vector<std::string> shown;
  for (auto& s : run.All("score", "red")) shown.push_back(s["text"]);
  EXPECT_EQ(shown, (std::vector<std::string>{"0", "01", "02", "03"}));

  auto end = run.First("game_end");
  ASSERT_FALSE(end.is_null());
  EXPECT_TRUE(end["red_win"].get<bool>());
  EXPECT_EQ(run.All("game_event", "game_drawn").size(), 1u);
  auto dialog = run.First("dialog_open", "GameEnd");
  EXPECT_NEAR(dialog["t"].get<double>() - end["t"].get<double>(), 0.7, 1.5 * frame);
  EXPECT_FALSE(run.All("sound", "Sound/ConnectionGame/red").empty());
  EXPECT_FALSE(run.All("sound", "Sound/ConnectionGame/win").empty());
}

TEST(ConnectionGame, MonkeyFinishesAgainstEveryOpponent) {
  for (const auto& run : testing_support::RunMonkeyGames("ConnectionGame", testing_support::EveryOpponent({11}))) {
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.All("game_end").size(), 1u);
  }
}

}  // namespace
