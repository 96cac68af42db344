#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/archery/ArcheryTuning.h"
#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;

size_t Count(const GameRun& run, const std::string& name, const std::string& side) {
  size_t n = 0;
  for (auto& e : run.All("game_event", name))
    if (e.value("game", "") == "ArcheryGame" && e.value("value", "") == side) ++n;
  return n;
}

// Random fingers over both halves against the computer at each level and between two people,
// at 60, 30 and 20 frames per second: every run ends once, at the start of a map after a side
// reached 60, with each point a target knocked down; no score moves before play starts or
// after the end.
TEST(ArcheryMonkey, EveryRunEndsOnceWithAWinnerAtSixty) {
  struct Run {
    const char* vs;
    const char* difficulty;
    const char* seed;
    const char* fps;
  };
  const std::vector<Run> runs = {{"ai", "easy", "3", "60"},   {"ai", "normal", "8", "30"}, {"ai", "hard", "21", "20"},
                                 {"ai", "hard", "4", "60"},   {"human", "normal", "5", "60"},
                                 {"human", "normal", "13", "20"}};
  std::vector<std::vector<std::string>> args;
  for (const Run& r : runs)
    args.push_back({"--game", "ArcheryGame", "--vs", r.vs, "--difficulty", r.difficulty, "--monkey", r.seed, "--seed",
                    r.seed, "--fps", r.fps, "--max-seconds", "1500", "--exit-on", "dialog_open:GameEnd"});
  const std::vector<GameRun> played = testing_support::RunGamesSideBySide(args);
  for (size_t i = 0; i < runs.size(); ++i) {
    const GameRun& run = played[i];
    const std::string which = std::string(runs[i].vs) + " " + runs[i].difficulty + " seed " + runs[i].seed + " at " +
                              runs[i].fps;
    ASSERT_EQ(run.exitCode, 0) << which;
    const auto ends = run.All("game_end");
    ASSERT_EQ(ends.size(), 1u) << which;
    const int red = std::stoi(run.LastScore("red")), blue = std::stoi(run.LastScore("blue"));
    EXPECT_EQ(ends[0]["red_win"].get<bool>(), red >= blue) << which;
    EXPECT_GE(std::max(red, blue), ArcheryGame::kTuning.WinScore) << which;
    EXPECT_EQ(Count(run, "target_down", "red"), size_t(red)) << which;
    EXPECT_EQ(Count(run, "target_down", "blue"), size_t(blue)) << which;
    const double started = run.First("play_start")["t"].get<double>();
    const double ended = ends[0]["t"].get<double>();
    for (auto& s : run.All("score")) {
      if (s["t"].get<double>() < started) EXPECT_EQ(s["value"].get<int>(), 0) << which;
      EXPECT_LE(s["t"].get<double>(), ended) << which;
    }
  }
}

}  // namespace
