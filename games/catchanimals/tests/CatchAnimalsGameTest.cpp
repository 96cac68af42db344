#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::MonkeyGame;

// The points of every sheep together: 4 or 5 big ones at 3, 10 or 11 small ones at 1.
const std::set<int> kAllSheep = {22, 23, 25, 26};

// No score below 0, and none outside play.
void ExpectSoundScores(const GameRun& run, const std::string& which) {
  for (auto& s : run.All("score")) EXPECT_GE(s.value("value", -1), 0) << which << ": a score below 0";
  EXPECT_EQ(testing_support::ScoresOutsidePlay(run, {.wholeStartFrame = true}), "") << which;
}

// Random fingers and keys against every computer level, at 60, 30 and 20 frames a second:
// the computer pens sheep until every one is in, so each game ends once, with every sheep's
// points on the board and the winner the side with more (red on a tie).
TEST(CatchAnimalsGame, MonkeyGamesAgainstTheComputerEndOnceWithEverySheepPenned) {
  std::vector<MonkeyGame> plays;
  for (const char* level : {"easy", "normal", "hard"})
    for (auto [seed, fps] : {std::pair{3, 60}, std::pair{13, 20}}) plays.push_back({"ai", level, seed, fps});
  plays.push_back({"ai", "normal", 8, 30});
  const std::vector<GameRun> runs = testing_support::RunMonkeyGames("CatchAnimalsGame", plays, {"--max-seconds", "1200"});
  for (size_t i = 0; i < runs.size(); ++i) {
    const GameRun& run = runs[i];
    const std::string which = plays[i].Name();
    ASSERT_EQ(run.exitCode, 0) << which;
    auto ends = run.All("game_end");
    ASSERT_EQ(ends.size(), 1u) << which;
    ExpectSoundScores(run, which);
    const int red = std::stoi(run.LastScore("red")), blue = std::stoi(run.LastScore("blue"));
    EXPECT_TRUE(kAllSheep.count(red + blue)) << which << ": " << red << " + " << blue;
    EXPECT_EQ(ends[0]["red_win"].get<bool>(), red >= blue) << which;
  }
}

// Two people who only flail may never pen every sheep, and the game has no clock: it goes on
// until they do. Their games still never score below 0 or after an end.
TEST(CatchAnimalsGame, TwoRandomPlayersPlayOnWithSoundScores) {
  std::vector<MonkeyGame> plays = {{"human", "normal", 3, 60}, {"human", "normal", 7, 20}};
  const std::vector<GameRun> runs = testing_support::RunMonkeyGames("CatchAnimalsGame", plays, {"--max-seconds", "240"});
  for (size_t i = 0; i < runs.size(); ++i) {
    const std::string which = plays[i].Name();
    EXPECT_TRUE(runs[i].exitCode == 0 || runs[i].exitCode == 3) << which;
    EXPECT_LE(runs[i].All("game_end").size(), 1u) << which;
    EXPECT_FALSE(runs[i].All("play_start").empty()) << which;
    ExpectSoundScores(runs[i], which);
  }
}

// Against a red player who never moves, the computer pens the whole flock, and the harder it
// is the sooner: it pauses 1.5, 1 or 0.5 s after every drop.
TEST(CatchAnimalsGame, TheHarderComputerPensTheFlockSooner) {
  std::vector<std::vector<std::string>> args;
  const char* levels[] = {"easy", "normal", "hard"};
  for (const char* level : levels)
    for (int seed : {1, 2, 3})
      args.push_back({"--game", "CatchAnimalsGame", "--vs", "ai", "--difficulty", level, "--seed", std::to_string(seed),
                      "--max-seconds", "1200", "--exit-on", "dialog_open:GameEnd"});
  const std::vector<GameRun> runs = testing_support::RunGamesSideBySide(args);
  double total[3] = {0, 0, 0};
  for (size_t i = 0; i < runs.size(); ++i) {
    ASSERT_EQ(runs[i].exitCode, 0) << i;
    const auto end = runs[i].First("game_end");
    EXPECT_FALSE(end["red_win"].get<bool>());
    total[i / 3] += end.value("t", 0.0) - runs[i].First("play_start").value("t", 0.0);
  }
  EXPECT_GT(total[0], total[1]);
  EXPECT_GT(total[1], total[2]);
}

}  // namespace
