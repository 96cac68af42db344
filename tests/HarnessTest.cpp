#include <gtest/gtest.h>

#include <filesystem>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::RunGame;
using testing_support::ScratchDir;

TEST(Harness, ExitStatusTellsWhatHappened) {
  struct Case { std::vector<std::string> args; int status; };
  const Case cases[] = {
      {{"--max-seconds", "1", "--exit-on", "scene:GameScene"}, 0},
      {{"--max-seconds", "0.5", "--exit-on", "game_end"}, 3},
      {{"--fps", "zero"}, 1},
      {{"--vs", "robot"}, 1},
      {{"--input", "/nonexistent/input.txt"}, 1},
      {{"--no-such-option"}, 1},
  };
  for (auto& c : cases) EXPECT_EQ(RunGame(c.args).exitCode, c.status) << c.args.front();
}

TEST(Harness, BadInputLineIsRefused) {
  EXPECT_EQ(RunGame({"--max-seconds", "1"}, "0 dance 1 2\n").exitCode, 1);
  EXPECT_EQ(RunGame({"--max-seconds", "1"}, "soon tap 1 2\n").exitCode, 1);
}

TEST(Harness, TraceLinesCarryTimeFrameAndKind) {
  auto run = RunGame({"--max-seconds", "2", "--exit-on", "dialog_open:GameHome"});
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_FALSE(run.trace.empty());
  double lastT = 0;
  for (auto& j : run.trace) {
    ASSERT_TRUE(j.contains("t") && j.contains("f") && j.contains("ev")) << j.dump();
    EXPECT_GE(j["t"].get<double>(), lastT);
    lastT = j["t"].get<double>();
  }
  EXPECT_EQ(run.First("scene")["name"], "LoadScene");
  EXPECT_FALSE(run.First("scene", "GameScene").is_null());
  EXPECT_FALSE(run.First("language", "English").is_null());
  EXPECT_FALSE(run.First("analytics", "Enter_Menu").is_null());
}

TEST(Harness, ScreenshotIsWrittenAtItsTime) {
  ScratchDir dir;
  std::string shot = dir.File("countdown.png");
  auto run = RunGame({"--game", "ConnectionGame", "--max-seconds", "1.5", "--screenshot", shot + "@1"});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_GT(std::filesystem::file_size(shot), 1000u);
}

TEST(Harness, WaitHoldsTheScriptUntilTheEvent) {
  // The tap lands 0.1 s after play starts, not at 0.1 s of the run.
  auto run = RunGame({"--game", "ConnectionGame", "--vs", "human", "--exit-on", "sound:Sound/ConnectionGame/blue"},
                     "0 wait play_start\n+0.1 tap @Item_4\n");
  ASSERT_EQ(run.exitCode, 0);
  double start = run.First("play_start")["t"];
  double mark = run.First("sound", "Sound/ConnectionGame/blue")["t"];
  EXPECT_NEAR(mark - start, 0.1, 0.05);
}

}  // namespace
