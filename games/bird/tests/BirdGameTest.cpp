#include <gtest/gtest.h>

#include <string>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::MonkeyGame;

// Random fingers and keys against every computer level and between two people, at 60, 30
// and 20 frames per second: every game ends once, a second after its last crash, with lives
// of 0 or 1 that change only during play, and the winner is the side with a life left (red
// when both crashed together).
TEST(BirdGame, MonkeyGamesEndOnceWithTheSurvivorAsWinner) {
  const std::vector<MonkeyGame> plays = testing_support::EveryOpponentAtEveryRate({3, 11}, 5, 7);
  const std::vector<GameRun> runs = testing_support::RunMonkeyGames("BirdGame", plays, {"--max-seconds", "400"});
  for (size_t i = 0; i < runs.size(); ++i) {
    const GameRun& run = runs[i];
    const std::string which = plays[i].Name();
    ASSERT_EQ(run.exitCode, 0) << which;
    auto ends = run.All("game_end");
    ASSERT_EQ(ends.size(), 1u) << which;
    EXPECT_EQ(testing_support::ScoresOutsidePlay(run), "") << which;
    for (auto& s : run.All("score")) {
      const int v = s.value("value", -1);
      EXPECT_TRUE(v == 0 || v == 1) << which << ": " << s.dump();
    }
    const std::string red = run.LastScore("red"), blue = run.LastScore("blue");
    EXPECT_TRUE(red == "00" || blue == "00") << which;
    EXPECT_EQ(ends[0]["red_win"].get<bool>(), red >= blue) << which;
    const auto crashes = run.All("game_event", "crash");
    ASSERT_FALSE(crashes.empty()) << which;
    EXPECT_NEAR(ends[0].value("t", 0.0) - crashes.back().value("t", 0.0), 1.0, 0.06) << which;
  }
}

}  // namespace
