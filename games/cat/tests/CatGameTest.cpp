#include <gtest/gtest.h>

#include <string>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::MonkeyGame;

// Random fingers against every computer level and between two people, at 60, 30 and 20
// frames per second: every game ends once, thirty seconds into play, with the higher score
// (red on a tie) as the winner and no score before play or after the end.
TEST(CatGame, MonkeyGamesEndOnceAfterThirtySeconds) {
  const std::vector<MonkeyGame> plays = testing_support::EveryOpponentAtEveryRate({3, 11}, 5, 7);
  const std::vector<GameRun> runs = testing_support::RunMonkeyGames("CatGame", plays);
  for (size_t i = 0; i < runs.size(); ++i) {
    const GameRun& run = runs[i];
    const std::string which = plays[i].Name();
    ASSERT_EQ(run.exitCode, 0) << which;
    auto ends = run.All("game_end");
    ASSERT_EQ(ends.size(), 1u) << which;
    const double start = run.First("play_start").value("t", 0.0), end = ends[0].value("t", 0.0);
    EXPECT_NEAR(end - start, 30, 0.06) << which;
    EXPECT_EQ(testing_support::ScoresOutsidePlay(run, {.wholeStartFrame = true}), "") << which;
    const int red = std::stoi(run.LastScore("red")), blue = std::stoi(run.LastScore("blue"));
    EXPECT_EQ(ends[0]["red_win"].get<bool>(), red >= blue) << which;
  }
}

// Against a red player who never moves, the computer eats more the harder it is: it looks
// for the lowest fish every 1.2, 0.8 or 0.5 s.
TEST(CatGame, TheComputerEatsMoreTheHarderItIs) {
  std::vector<std::vector<std::string>> args;
  const char* levels[] = {"easy", "normal", "hard"};
  const int seeds[] = {1, 2, 3, 4};
  for (const char* level : levels)
    for (int seed : seeds)
      args.push_back({"--game", "CatGame", "--vs", "ai", "--difficulty", level, "--seed", std::to_string(seed),
                      "--exit-on", "dialog_open:GameEnd"});
  const std::vector<GameRun> runs = testing_support::RunGamesSideBySide(args);
  int total[3] = {0, 0, 0};
  for (size_t i = 0; i < runs.size(); ++i) {
    ASSERT_EQ(runs[i].exitCode, 0);
    total[i / 4] += std::stoi(runs[i].LastScore("blue"));
    EXPECT_FALSE(runs[i].All("game_end").front()["red_win"].get<bool>()) << "an idle red never wins";
  }
  EXPECT_LT(total[0], total[1]);
  EXPECT_LT(total[1], total[2]);
}

}  // namespace
