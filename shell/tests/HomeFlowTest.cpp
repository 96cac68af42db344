/*
 * Plays whole journeys through the executable and judges them by the events it records. Each test
 * builds a script of timed taps, touches and keys, passes it to RunGame with command-line options,
 * and then looks up events such as dialog_open, analytics or game_load in the result. Wait lines
 * hold the script until a named event has happened, so later input meets the screen it is meant
 * for. A run ends at the event given by --exit-on or at its --max-seconds limit, and several tests
 * share kToGameInfo as their opening steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::RunGame;

// From the home screen into tic-tac-toe, the way a player gets there.
const char* kToGameInfo =
    "0 wait dialog_open:GameHome\n"
    "+1.5 tap @ConnectionGame\n"
    "0 wait dialog_open:GameInfo\n";

// Turns cell numbers into taps 0.1 s apart, in the order given: {3, 0} becomes a tap on Item_3,
// then one on Item_0. The sides alternate, so the order also decides whose mark each one is.
std::string Marks(std::initializer_list<int> cells) {
  std::string s;
  for (int c : cells) s += "+0.1 tap @Item_" + std::to_string(c) + "\n";
  return s;
}

TEST(HomeFlow, TwoPlayersFromHomeAndBackWithTheTally) {
  std::string script = std::string(kToGameInfo) + "+0.8 tap @BtnPkUserGo\n0 wait play_start\n";
  // Blue begins: blue 3, red 0, blue 4, red 1, blue 8, red 2 wins for red; three times over.
  script += Marks({3, 0, 4, 1, 8, 2});
  // Replays the same six moves twice more. The opening mark on cell 3 is written out separately
  // because it must wait 2.2 s after the win, while the other five follow at the usual pace.
  for (int game = 0; game < 2; ++game) script += "0 wait game_event:game_won\n+2.2 tap @Item_3\n" + Marks({0, 4, 1, 8, 2});
  auto run = RunGame({"--max-seconds", "40"}, script);
  auto tallies = run.All("tally");
  // Three won rounds count as one game in the tally: red stands at 0 in the first entry and at 1
  // in the last.
  ASSERT_EQ(tallies.size(), 2u);
  EXPECT_EQ(tallies.front()["red"], 0);
  EXPECT_EQ(tallies.back()["red"], 1);
  EXPECT_EQ(tallies.back()["blue"], 0);
  EXPECT_FALSE(run.First("analytics", "GameMode_User").is_null());
  EXPECT_TRUE(run.First("game_end")["red_win"].get<bool>());
}

// The press at x 930 lies 748 of the slider's 760 units along, about 98 %, hence well inside the
// hard end.
TEST(HomeFlow, ComputerAtTheChosenDifficulty) {
  // The slider runs from x 182 to 942 at y 938; a press near its right end picks hard.
  std::string script = std::string(kToGameInfo) +
                       "+0.8 tap @BtnPkAiGo\n"
                       "0 wait dialog_open:GameMode\n"
                       "+0.8 down 7 930 938\n"
                       "+0.1 up 7 930 938\n"
                       "+1.5 tap @BtnPalyGo\n";
  auto run = RunGame({"--exit-on", "play_start", "--max-seconds", "30"}, script);
  ASSERT_EQ(run.exitCode, 0);
  std::vector<std::string> order;
  for (auto& a : run.All("analytics")) {
    std::string n = a["name"];
    // Other analytics events are dropped, so the comparison below fixes the order of these three
    // without depending on what is reported between them.
    if (n == "GameMode_AI" || n == "GameType_hard" || n == "Enter_ConnectionGame") order.push_back(n);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"GameMode_AI", "Enter_ConnectionGame", "GameType_hard"}));
}

TEST(HomeFlow, ComingSoonEntryShowsATipAndOpensNothing) {
  std::string script = "0 wait dialog_open:GameHome\n+1.5 down 3 562 300\n";
  for (int i = 0; i < 8; ++i) {  // flick the list up to its end
    script += "+0.05 move 3 562 700\n+0.05 move 3 562 1100\n+0.05 up 3 562 1500\n";
    // Every pass ends by pressing again at the starting height, ready for the next flick. The last
    // of these presses is still down after the loop, so the line below has to lift it before the
    // tap.
    script += "+0.3 down 3 562 300\n";
  }
  script += "+0.05 up 3 562 300\n+2 tap @JavelinKingGame\n";
  auto run = RunGame({"--exit-on", "tip", "--max-seconds", "20"}, script);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_FALSE(run.First("analytics", "Tap_JavelinKingGame").is_null());
  EXPECT_TRUE(run.First("dialog_open", "GameInfo").is_null());
}

TEST(HomeFlow, EscapeClosesTheTopDialogAndLeavesAGame) {
  std::string script = std::string(kToGameInfo) + "+0.8 key escape\n0 wait dialog_close:GameInfo\n"
                       "+0.5 tap @ConnectionGame\n0 wait dialog_open:GameInfo\n+0.8 tap @BtnPkUserGo\n"
                       "0 wait play_start\n+0.5 key escape\n";
  auto run = RunGame({"--max-seconds", "15", "--exit-on", "analytics:Exit_ConnectionGame"}, script);
  ASSERT_EQ(run.exitCode, 0);
  // One opening comes from the shared steps, the other from the tap after Escape had closed the
  // first.
  EXPECT_EQ(run.All("dialog_open", "GameInfo").size(), 2u);
  EXPECT_TRUE(run.First("game_end").is_null());
}

TEST(HomeFlow, TournamentBackContinueLeaveAndAFreshDraw) {
  // Two players: the next-game dialog, back and stay returns to it; then into the slot's game,
  // out through the exit control, and a second tournament opens its start dialog again.
  std::string script =
      "0 wait dialog_open:GameHome\n+1.5 tap @matchGo\n0 wait dialog_open:PkHome\n"
      "+0.8 tap @BtnUserGo\n0 wait dialog_open:PkGameInfo\n+0.8 tap @BtnBack\n0 wait dialog_open:PkExit\n"
      "+0.8 tap @BtnConTinue\n0 wait dialog_close:PkExit\n+0.8 tap @BtnNext\n0 wait game_load\n0 wait play_start\n"
      "+0.5 tap @ExitGo\n0 wait dialog_open:GameHome\n"
      "+1.5 tap @matchGo\n+1 wait dialog_open:PkHome\n";
  auto run = RunGame({"--max-seconds", "25"}, script);
  // Staying in the tournament closes only PkExit; the next-game dialog beneath was never closed,
  // so it is not opened a second time.
  EXPECT_EQ(run.All("dialog_open", "PkGameInfo").size(), 1u);
  EXPECT_EQ(run.All("dialog_open", "PkHome").size(), 2u);
  EXPECT_EQ(run.All("game_load").size(), 1u);
  EXPECT_FALSE(run.First("analytics", "Enter_Tournament").is_null());
}

TEST(HomeFlow, AnalyticsOfAFirstAndASecondStart) {
  // The same store over two runs: only the first run is a first-time player's.
  testing_support::ScratchDir dir;
  // Both runs get this same file, so what the first one stores is there for the second.
  const std::string prefs = dir.Write("prefs.json", "{\"Game_AdsEnabled\": 0}");
  const std::string script = std::string(kToGameInfo) + "+0.8 tap @BtnPkUserGo\n";
  // Keeps every analytics event in order, unfiltered, so an extra or repeated one fails the
  // comparison too.
  auto names = [](const testing_support::GameRun& run) {
    std::vector<std::string> out;
    for (auto& a : run.All("analytics")) out.push_back(a["name"]);
    return out;
  };
  const std::vector<std::string> first = names(RunGame({"--exit-on", "play_start", "--max-seconds", "20"}, script, prefs));
  EXPECT_EQ(first, (std::vector<std::string>{"Enter_Menu", "Enter_Game", "Enter_ConnectionGame", "Enter_Game_ad",
                                             "GameMode_User"}));
  const std::vector<std::string> second = names(RunGame({"--exit-on", "play_start", "--max-seconds", "20"}, script, prefs));
  // Enter_Game and Enter_Game_ad are gone: they belong to the first start alone.
  EXPECT_EQ(second, (std::vector<std::string>{"Enter_Menu", "Enter_ConnectionGame", "GameMode_User"}));
}

TEST(HomeFlow, ExitDuringTheCountdownRemovesTheGameAndNothingStarts) {
  // Has no --exit-on, so the run goes on after the exit and a game that started late would still
  // be recorded.
  auto run = RunGame({"--game", "ConnectionGame", "--vs", "human", "--max-seconds", "5"},
                     "0 wait dialog_open:GameStartAni\n+0.5 tap @ExitGo\n");
  EXPECT_FALSE(run.First("analytics", "Exit_ConnectionGame").is_null());
  EXPECT_FALSE(run.First("dialog_open", "GameHome").is_null());
  EXPECT_TRUE(run.First("play_start").is_null());
}

TEST(HomeFlow, EscapeDuringTheCountdownLeavesTheGameAsTheExitControlDoes) {
  auto run = RunGame({"--game", "ConnectionGame", "--vs", "human", "--max-seconds", "5"},
                     "0 wait dialog_open:GameStartAni\n+0.5 key escape\n");
  EXPECT_FALSE(run.First("analytics", "Exit_ConnectionGame").is_null());
  EXPECT_FALSE(run.First("dialog_open", "GameHome").is_null());
  EXPECT_TRUE(run.First("play_start").is_null());
}

TEST(HomeFlow, ADoubleTapOnAGameOpensOneDialog) {
  // The second tap follows with no delay, before the first one's dialog has had time to grow in
  // and cover the list.
  auto run = RunGame({"--max-seconds", "4"}, "0 wait dialog_open:GameHome\n+1.5 tap @ConnectionGame\n+0 tap @ConnectionGame\n");
  EXPECT_EQ(run.All("dialog_open", "GameInfo").size(), 1u);
}

}  // namespace
