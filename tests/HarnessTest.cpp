#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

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

// Every bad argument, unknown game and bad script line ends the run at once with status 1 and
// a message that names the problem: a run that silently does less than it was told would
// pass for a replay of something else.
TEST(Harness, EveryBadArgumentOrLineEndsTheRunWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string script;
    std::string message;
  };
  const Case cases[] = {
      {{"--no-such-option"}, "", "unknown argument --no-such-option"},
      {{"--seed"}, "", "--seed needs a value"},
      {{"--max-seconds", "nan"}, "", "bad --max-seconds 'nan'"},
      {{"--max-seconds", "inf"}, "", "bad --max-seconds 'inf'"},
      {{"--max-seconds", "-2"}, "", "bad --max-seconds '-2'"},
      {{"--fps", "0"}, "", "bad --fps '0'"},
      {{"--fps", "+60"}, "", "bad --fps '+60'"},
      {{"--seed", "99999999999999999999999"}, "", "bad --seed"},
      {{"--window", "640"}, "", "bad --window '640'"},
      {{"--frames", "0"}, "", "bad --frames '0'"},
      {{"--frames", "-3"}, "", "bad --frames '-3'"},
      {{"--screenshot", "shot.png@nan"}, "", "bad --screenshot 'shot.png@nan'"},
      {{"--game", "NoSuchGame"}, "", "no game named NoSuchGame"},
      {{"--input", "/nonexistent/input.txt"}, "", "cannot read /nonexistent/input.txt"},
      {{"--screenshot", "/nonexistent/folder/shot.png@0.1"}, "", "cannot write screenshot /nonexistent/folder/shot.png"},
      {{}, "0 key Esc\n", "input.txt:1: unknown key 'Esc': 0 key Esc"},
      {{}, "# a comment\n0 tap 10 10\n+0.5 keyup Shift\n", "input.txt:3: unknown key 'Shift': +0.5 keyup Shift"},
      {{}, "0 dance 1 2\n", "input.txt:1: unknown action 'dance'"},
      {{}, "soon tap 1 2\n", "input.txt:1: bad time 'soon'"},
      {{}, "nan tap 1 2\n", "input.txt:1: bad time 'nan'"},
      {{}, "0 down abc 100 100\n", "input.txt:1: bad finger id 'abc': 0 down abc 100 100"},
      {{}, "0 down 99999999999 100 100\n", "input.txt:1: bad finger id '99999999999'"},
      {{}, "0 tap nan 100\n", "input.txt:1: bad point nan 100"},
      {{}, "0 move 1 100 inf\n", "input.txt:1: bad point 100 inf"},
      {{}, "0 mouse left 1 2\n", "input.txt:1: mouse takes down, up or move, not 'left'"},
      {{}, "0 tap 1 2 3\n", "input.txt:1: wrong arguments for tap"},
      {{}, "0 tap 100\n", "input.txt:1: tap needs X Y or @PATH"},
  };
  for (const Case& c : cases) {
    // A bound, should a check be missing; a later --max-seconds of the case overrides it.
    std::vector<std::string> args = {"--max-seconds", "2"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto run = RunGame(args, c.script);
    EXPECT_EQ(run.exitCode, 1) << c.message;
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << "wanted: " << c.message << "\ngot: " << run.errors;
  }
}

// Key names in a script are the window's key names in any case.
TEST(Harness, KeyNamesInAScriptIgnoreCase) {
  auto run = RunGame({"--game", "ConnectionGame", "--vs", "human", "--max-seconds", "5", "--exit-on", "dialog_open:GameHome"},
                     "0 wait play_start\n+0.1 key ESCAPE\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_FALSE(run.First("analytics", "Exit_ConnectionGame").is_null());
}

// A fresh store would show the start-up house ad, which a directly started game waits for;
// --no-ads switches ads off for the one run and stores nothing.
TEST(Harness, NoAdsStartsAGameAtOnceOnAFreshStoreAndStoresNothing) {
  ScratchDir dir;
  const std::string prefs = dir.Write("prefs.json", "{}");
  auto run = RunGame({"--game", "ConnectionGame", "--no-ads", "--exit-on", "play_start", "--max-seconds", "20"}, "", prefs);
  EXPECT_EQ(run.exitCode, 0);
  for (auto& ad : run.All("ad")) EXPECT_EQ(ad.value("action", ""), "initialised") << ad.dump();
  std::ifstream in(prefs);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "{}");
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

TEST(Harness, FrameStatsTimeEveryFrameAndSumUpAtTheEnd) {
  auto run = RunGame({"--max-seconds", "0.25", "--frame-stats"});
  EXPECT_EQ(run.exitCode, 3);
  auto frames = run.All("frame_stats");
  ASSERT_EQ(frames.size(), 15u) << "a headless run with statistics draws every frame";
  for (const char* key : {"update_ms", "draw_list_ms", "render_ms", "present_ms"})
    EXPECT_GE(frames.back().value(key, -1.0), 0.0) << key;
  EXPECT_GT(frames.back().value("vertices", 0), 0) << "the home screen draws";
  auto summary = run.First("frame_stats_summary");
  ASSERT_FALSE(summary.is_null());
  EXPECT_EQ(summary["frames"], 15);
  EXPECT_LE(summary.value("median_ms", 0.0), summary.value("p95_ms", 0.0));
  EXPECT_NE(run.errors.find("frame-stats frames=15 median_ms="), std::string::npos) << run.errors;
}

// A fixed number of frames ends the run normally, and each frame says when it was done by
// the wall clock, so a script that launched the run can time start-up.
TEST(Harness, FramesStopTheRunAndStampTheWallClock) {
  const double launched =
      std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
  auto run = RunGame({"--frames", "12", "--frame-stats"});
  EXPECT_EQ(run.exitCode, 0);
  auto frames = run.All("frame_stats");
  ASSERT_EQ(frames.size(), 12u);
  EXPECT_EQ(frames.back()["f"], 12);
  double previous = launched;
  for (const auto& f : frames) {
    EXPECT_GE(f.value("unix_ms", 0.0), previous);
    previous = f.value("unix_ms", 0.0);
  }
}

}  // namespace
