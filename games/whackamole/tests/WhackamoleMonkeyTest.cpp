/*
 * Plays five seeded games of random taps in separate runs, three against the hard computer and two
 * between people, then checks how each one ended. The runs are started together and their results
 * are read back in the same order, so a result is matched to its settings by index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::RunGame;

// Random fingers all over the screen, against the hard computer and between two people: every
// run ends with one winner, whose score reached 30, and the end dialog.
TEST(WhackamoleMonkey, EveryRunEndsWithAWinner) {
  struct Run {
    const char* vs;
    const char* seed;
  };
  const std::vector<Run> runs = {{"ai", "3"}, {"ai", "8"}, {"ai", "21"}, {"human", "5"}, {"human", "13"}};
  std::vector<std::vector<std::string>> args;
  for (const Run& r : runs)
    args.push_back({"--game", "WhackamoleGame", "--vs", r.vs, "--difficulty", "hard", "--monkey", r.seed, "--exit-on",
                    "dialog_open:GameEnd", "--max-seconds", "400"});
  const std::vector<GameRun> played = testing_support::RunGamesSideBySide(args);
  for (size_t i = 0; i < runs.size(); ++i) {
    const GameRun& run = played[i];
    const std::string which = std::string(runs[i].vs) + " seed " + runs[i].seed;
    ASSERT_EQ(run.exitCode, 0) << which;
    auto ends = run.All("game_end");
    // Guards the ends[0] below; a failed ASSERT leaves the whole test, so the later runs go
    // unchecked.
    ASSERT_EQ(ends.size(), 1u) << which;
    const bool redWin = ends[0]["red_win"].get<bool>();
    EXPECT_EQ(run.LastScore(redWin ? "red" : "blue"), "30") << which;
    EXPECT_LT(std::stoi(run.LastScore(redWin ? "blue" : "red")), 30) << which;
    // Each hit gives one point to one side, so a game ending 30 to 17 must have logged 47 hits.
    EXPECT_EQ(run.All("game_event", "mole_hit").size(), size_t(std::stoi(run.LastScore("red")) +
                                                               std::stoi(run.LastScore("blue"))))
        << which;
  }
}

}  // namespace
