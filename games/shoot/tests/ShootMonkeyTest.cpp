#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;

int Points(const GameRun& run, const std::string& side) {
  int n = 0;
  for (auto& e : run.All("game_event", "target_hit"))
    if (e.value("game", "") == "ShootGame" && e.value("value", "") == side) n += e.value("score", 0);
  return n;
}

// Random fingers and keys over both halves against the computer at each level and between two
// people, at 60, 30 and 20 frames per second: every run ends once, 60 s after the game was
// laid out, with the points of the targets hit; no score moves before play starts or after the
// end, and no shot leaves the field.
TEST(ShootMonkey, EveryRunEndsOnceAfterSixtySeconds) {
  struct Run {
    const char* vs;
    const char* difficulty;
    const char* seed;
    const char* fps;
  };
  const std::vector<Run> runs = {{"ai", "easy", "3", "60"},     {"ai", "normal", "8", "30"},
                                 {"ai", "hard", "21", "20"},    {"human", "normal", "5", "60"},
                                 {"human", "normal", "13", "20"}, {"human", "hard", "2", "30"}};
  std::vector<std::vector<std::string>> args;
  for (const Run& r : runs)
    args.push_back({"--game", "ShootGame", "--vs", r.vs, "--difficulty", r.difficulty, "--monkey", r.seed, "--seed",
                    r.seed, "--fps", r.fps, "--max-seconds", "200", "--exit-on", "dialog_open:GameEnd"});
  const std::vector<GameRun> played = testing_support::RunGamesSideBySide(args);
  for (size_t i = 0; i < runs.size(); ++i) {
    const GameRun& run = played[i];
    const std::string which = std::string(runs[i].vs) + " " + runs[i].difficulty + " seed " + runs[i].seed + " at " +
                              runs[i].fps;
    ASSERT_EQ(run.exitCode, 0) << which;
    const auto ends = run.All("game_end");
    ASSERT_EQ(ends.size(), 1u) << which;
    const std::string redText = run.LastScore("red"), blueText = run.LastScore("blue");
    const int red = std::stoi(redText), blue = std::stoi(blueText);
    EXPECT_EQ(ends[0]["red_win"].get<bool>(), red >= blue) << which;
    EXPECT_EQ(Points(run, "red"), red) << which;
    EXPECT_EQ(Points(run, "blue"), blue) << which;
    EXPECT_TRUE(run.All("game_event", "shot_lost").empty()) << which;
    const double loaded = run.First("game_load")["t"].get<double>();
    EXPECT_NEAR(ends[0]["t"].get<double>() - loaded, 60, 0.2) << which;
    const double started = run.First("play_start")["t"].get<double>();
    for (auto& s : run.All("score")) {
      if (s["t"].get<double>() < started) EXPECT_EQ(s["value"].get<int>(), 0) << which;
      EXPECT_LE(s["t"].get<double>(), ends[0]["t"].get<double>()) << which;
    }
  }
}

}  // namespace
