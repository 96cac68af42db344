#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::RunGame;
using testing_support::ScratchDir;

std::vector<std::string> Values(const GameRun& run, const std::string& name) {
  std::vector<std::string> v;
  for (auto& e : run.All("game_event", name)) v.push_back(e["value"]);
  return v;
}

// What every game must keep, however it is played: nothing scores before play starts, at
// most one forced sale rescues each side, at most one end, and after it nothing scores. A
// game that has ended did so on a side below zero, with the winner the richer side.
void ExpectRulesKept(const GameRun& run, const std::string& what) {
  ASSERT_FALSE(run.First("play_start").is_null()) << what;
  EXPECT_EQ(testing_support::ScoresOutsidePlay(run, {.openings = {"100", "0"}}), "") << what;
  std::map<std::string, int> rescues;
  for (const std::string& sale : Values(run, "sale"))
    if (sale.find(":-1") == std::string::npos) ++rescues[sale.substr(0, sale.find(':'))];
  for (auto& [side, n] : rescues) EXPECT_LE(n, 1) << what << " " << side;
  const auto ends = run.All("game_end");
  ASSERT_LE(ends.size(), 1u) << what;
  if (ends.empty()) {
    EXPECT_EQ(run.exitCode, 3) << what;
    return;
  }
  EXPECT_EQ(run.exitCode, 0) << what;
  const int red = std::stoi(run.LastScore("red")), blue = std::stoi(run.LastScore("blue"));
  EXPECT_TRUE(red < 0 || blue < 0) << what;
  EXPECT_EQ(ends[0]["red_win"].get<bool>(), red >= blue) << what;
  EXPECT_FALSE(run.First("dialog_open", "GameEnd").is_null()) << what;
}

// Random players against the computer at each level and against each other, at 60, 30 and
// 20 frames a second. The rules let a game go on for as long as nobody goes broke (the Start
// bonus keeps the purses growing), so each run is bounded and checked for the rules it keeps.
TEST(MonopolyGame, MonkeyGamesKeepTheRules) {
  std::vector<testing_support::MonkeyGame> plays;
  int seed = 3;
  for (int fps : {60, 30, 20})
    for (const auto& play : testing_support::EveryOpponent({seed++}, fps)) plays.push_back(play);
  const auto runs = testing_support::RunMonkeyGames("MonopolyGame", plays, {"--max-seconds", "300"});
  for (size_t k = 0; k < runs.size(); ++k) {
    const auto& p = plays[k];
    const std::string what = p.vs + " " + p.difficulty + " at " + std::to_string(p.fps) + " fps, seed " +
                             std::to_string(p.seed);
    ExpectRulesKept(runs[k], what);
    EXPECT_FALSE(Values(runs[k], "dice").empty()) << what;
  }
}

// Monkey games that do reach a bankruptcy (found among the seeds above): each ends once, on the
// broke side, against the computer and between two people.
TEST(MonopolyGame, MonkeyGamesThatGoBrokeEndOnce) {
  const std::vector<testing_support::MonkeyGame> plays = {{"human", "normal", 7, 20}, {"ai", "normal", 7, 20}};
  const auto runs = testing_support::RunMonkeyGames("MonopolyGame", plays, {"--max-seconds", "1500"});
  for (size_t k = 0; k < runs.size(); ++k) {
    const std::string what = plays[k].vs + " seed 7";
    ASSERT_EQ(runs[k].All("game_end").size(), 1u) << what;
    ExpectRulesKept(runs[k], what);
  }
}

// Two people who never touch the board, and a player who never rolls against the computer,
// wait for ever: no roll, no score, no end.
TEST(MonopolyGame, IdlePlayersWaitForEver) {
  for (const char* vs : {"human", "ai"}) {
    auto run = RunGame({"--game", "MonopolyGame", "--vs", vs, "--max-seconds", "90"});
    EXPECT_EQ(run.exitCode, 3) << vs;
    EXPECT_TRUE(Values(run, "dice").empty()) << vs;
    EXPECT_TRUE(run.All("game_end").empty()) << vs;
    EXPECT_EQ(run.LastScore("red"), "100") << vs;
    EXPECT_EQ(run.LastScore("blue"), "100") << vs;
  }
}

// The same seed rolls the same dice whether the sound is on or off; off, the game is silent.
TEST(MonopolyGame, TheSoundSwitchDoesNotChangeTheDice) {
  ScratchDir dir;
  const auto on = dir.Write("on.json", R"({"Game_AdsEnabled": 0})");
  const auto off = dir.Write("off.json", R"({"Game_SoundKey": 1, "Game_AdsEnabled": 0})");
  const std::vector<std::string> args = {
      "--game", "MonopolyGame", "--vs", "ai", "--seed", "4", "--monkey", "4", "--fps", "30", "--max-seconds", "200"};
  auto withSound = args, without = args;
  withSound.insert(withSound.end(), {"--prefs", on});
  without.insert(without.end(), {"--prefs", off});
  const auto runs = testing_support::RunGamesSideBySide({withSound, without});
  const auto dice = Values(runs[0], "dice");
  EXPECT_GT(dice.size(), 10u);
  EXPECT_EQ(Values(runs[1], "dice"), dice);
  int heard = 0, silent = 0;
  for (auto& s : runs[0].All("sound")) heard += s.value("clip", "").rfind("Sound/MonopolyGame/", 0) == 0;
  for (auto& s : runs[1].All("sound")) silent += s.value("clip", "").rfind("Sound/MonopolyGame/", 0) == 0;
  EXPECT_GT(heard, 20);
  EXPECT_EQ(silent, 0);
}

}  // namespace
