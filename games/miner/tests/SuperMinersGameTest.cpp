#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::MonkeyGame;

// Random fingers and keys over both halves against every computer and between two people, at
// 60, 30 and 20 frames per second: each run ends once, when every treasure laid out has been
// wound in (but at most the one still on the other claw), with the higher score winning and
// no score shown before play starts or after the end.
TEST(SuperMinersGame, MonkeyRunsEndOnceWhenTheFieldIsEmpty) {
  const std::vector<MonkeyGame> plays = testing_support::EveryOpponentAtEveryRate({3, 11}, 7, 9);
  const std::vector<GameRun> runs = testing_support::RunMonkeyGames("SuperMinersGame", plays);
  for (size_t i = 0; i < runs.size(); ++i) {
    const GameRun& run = runs[i];
    const std::string which = plays[i].Name();
    ASSERT_EQ(run.exitCode, 0) << which;
    const auto ends = run.All("game_end");
    ASSERT_EQ(ends.size(), 1u) << which;
    const int red = std::stoi(run.LastScore("red")), blue = std::stoi(run.LastScore("blue"));
    EXPECT_EQ(ends[0]["red_win"].get<bool>(), red >= blue) << which;
    const int laid = run.First("game_event", "field").value("value", 0);
    const int scored = int(run.All("game_event", "scored").size());
    EXPECT_GE(laid, 2 * (3 + 1) + 4) << which;
    EXPECT_GE(scored, laid - 1) << which;
    EXPECT_LE(scored, laid) << which;
    int points = 0;
    for (const auto& e : run.All("game_event", "scored")) points += e.value("points", 0);
    EXPECT_EQ(points, red + blue) << which;
    EXPECT_EQ(testing_support::ScoresOutsidePlay(run, {.wholeStartFrame = true}), "") << which;
  }
}

}  // namespace
