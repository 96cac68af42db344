#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::RunGame;

// Random fingers on every stick, against the hard computer and between two people: each run
// ends once, with the loser's armour at 00, the winner's above it, and one hit in the trace
// for every point of armour lost. Random shots between two people seldom find a tank, so
// those games last minutes of game time.
TEST(TankMonkey, EveryRunEndsWithAWinner) {
  struct Run {
    const char* vs;
    const char* seed;
  };
  const std::vector<Run> runs = {{"ai", "3"}, {"ai", "8"}, {"ai", "21"}, {"human", "9"}, {"human", "13"}};
  std::vector<std::vector<std::string>> args;
  for (const Run& r : runs)
    args.push_back({"--game", "TankGame", "--vs", r.vs, "--difficulty", "hard", "--monkey", r.seed, "--seed", r.seed,
                    "--exit-on", "dialog_open:GameEnd", "--max-seconds", "300"});
  const std::vector<GameRun> played = testing_support::RunGamesSideBySide(args);
  for (size_t i = 0; i < runs.size(); ++i) {
    const GameRun& run = played[i];
    const std::string which = std::string(runs[i].vs) + " seed " + runs[i].seed;
    ASSERT_EQ(run.exitCode, 0) << which;
    auto ends = run.All("game_end");
    ASSERT_EQ(ends.size(), 1u) << which;
    const bool redWin = ends[0]["red_win"].get<bool>();
    EXPECT_EQ(run.LastScore(redWin ? "blue" : "red"), "00") << which;
    const int winner = std::stoi(run.LastScore(redWin ? "red" : "blue"));
    EXPECT_GT(winner, 0) << which;
    EXPECT_EQ(run.All("game_event", "hit").size(), size_t(9 + 9 - winner)) << which;
  }
}

}  // namespace
