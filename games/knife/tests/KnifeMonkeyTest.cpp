#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/knife/KnifeTuning.h"
#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::RunGame;

int Count(const GameRun& run, const std::string& name, const std::string& side) {
  int n = 0;
  for (auto& e : run.All("game_event", name))
    if (e.value("game", "") == "KnifeGame" && e.value("value", "") == side) ++n;
  return n;
}

// Random fingers and keys over both halves, against the hard computer and between two people,
// at 60 and 30 frames per second: every run ends once with a winner who reached 20 points,
// after a whole stage, with every knife thrown stuck or bounced and every stuck one counted.
// The hard computer sticks nearly every knife.
TEST(KnifeMonkey, EveryRunEndsWithAWinnerAfterAWholeStage) {
  struct Run {
    const char* vs;
    const char* seed;
    const char* fps;
  };
  const std::vector<Run> runs = {{"ai", "3", "60"}, {"ai", "8", "30"}, {"ai", "21", "60"},
                                 {"human", "5", "60"}, {"human", "13", "30"}};
  std::vector<std::vector<std::string>> args;
  for (const Run& r : runs)
    args.push_back({"--game", "KnifeGame", "--vs", r.vs, "--difficulty", "hard", "--monkey", r.seed, "--seed", r.seed,
                    "--fps", r.fps, "--max-seconds", "300", "--exit-on", "dialog_open:GameEnd"});
  const std::vector<GameRun> played = testing_support::RunGamesSideBySide(args);
  const int perStage = KnifeGame::kTuning.KnivesPerStage;
  for (size_t i = 0; i < runs.size(); ++i) {
    const GameRun& run = played[i];
    const std::string which = std::string(runs[i].vs) + " seed " + runs[i].seed + " at " + runs[i].fps;
    ASSERT_EQ(run.exitCode, 0) << which;
    auto ends = run.All("game_end");
    ASSERT_EQ(ends.size(), 1u) << which;
    const int red = std::stoi(run.LastScore("red")), blue = std::stoi(run.LastScore("blue"));
    EXPECT_EQ(ends[0]["red_win"].get<bool>(), red >= blue) << which;
    EXPECT_GE(std::max(red, blue), KnifeGame::kTuning.WinScore) << which;
    EXPECT_EQ(Count(run, "knife_stuck", "red"), red) << which;
    EXPECT_EQ(Count(run, "knife_stuck", "blue"), blue) << which;
    for (const char* side : {"red", "blue"})
      EXPECT_EQ(Count(run, "throw", side), Count(run, "knife_stuck", side) + Count(run, "knife_bounced", side))
          << which << " " << side;
    EXPECT_TRUE(run.All("game_event", "knife_lost").empty()) << which;
    // The hard computer watches the side stuck knives come from: it rarely hits one.
    if (std::string(runs[i].vs) == "ai") {
      EXPECT_GE(Count(run, "knife_stuck", "blue"), 0.8 * Count(run, "throw", "blue")) << which;
    }
    // Every stage was played to its end: both clips emptied.
    const int stages = int(run.All("game_event", "stage").size());
    EXPECT_EQ(Count(run, "throw", "red"), stages * perStage) << which;
    EXPECT_EQ(Count(run, "throw", "blue"), stages * perStage) << which;
  }
}

}  // namespace

// Once the stake is crowded the computer's zone may never clear; it must still throw, so
// every game against it ends. These seeds once played on for ever, at 60 and 144 frames per
// second.
TEST(KnifeMonkey, EveryGameAgainstTheComputerEnds) {
  struct Run {
    const char* difficulty;
    const char* seed;
    const char* fps;
  };
  const std::vector<Run> runs = {{"easy", "11", "60"},   {"easy", "39", "60"},  {"easy", "3", "144"},
                                 {"normal", "49", "144"}, {"hard", "12", "144"}, {"normal", "7", "60"}};
  std::vector<std::vector<std::string>> args;
  for (const Run& r : runs)
    args.push_back({"--game", "KnifeGame", "--vs", "ai", "--difficulty", r.difficulty, "--monkey", r.seed, "--seed",
                    r.seed, "--fps", r.fps, "--max-seconds", "600", "--exit-on", "game_end"});
  const std::vector<GameRun> played = testing_support::RunGamesSideBySide(args);
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(played[i].exitCode, 0) << runs[i].difficulty << " seed " << runs[i].seed << " at " << runs[i].fps;
    EXPECT_EQ(played[i].All("game_end").size(), 1u) << runs[i].seed;
  }
}
