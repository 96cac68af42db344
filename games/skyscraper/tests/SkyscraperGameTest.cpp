// Whole races through the executable, as a recorded session would replay them.
#include <gtest/gtest.h>

#include <string>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::RunGame;

constexpr double kFrame = 1.0 / 60;
const char* kRedTap = "tap 560 600";
const char* kBlueTap = "tap 560 1800";

std::string ScoreText(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }
double PlayStart(const GameRun& run) { return run.First("play_start").value("t", 0.0); }

std::vector<double> Releases(const GameRun& run, const std::string& side) {
  std::vector<double> t;
  for (const auto& e : run.All("game_event", "release"))
    if (e["value"] == side) t.push_back(e["t"].get<double>() - PlayStart(run));
  return t;
}

// The score shown at the end is the tower: blocks counted less counted blocks lost.
void CheckTowersAndWinner(const GameRun& run) {
  int tower[2] = {0, 0};
  for (const auto& e : run.trace) {
    if (e.value("ev", "") != "game_event" || e.value("game", "") != "SkyscraperGame") continue;
    const int side = e["value"] == "red" ? 0 : 1;
    if (e["name"] == "counted") ++tower[side];
    if (e["name"] == "lost" && e["counted"].get<bool>()) --tower[side];
  }
  for (int side = 0; side < 2; ++side) {
    const std::string last = run.LastScore(side ? "blue" : "red");
    EXPECT_TRUE(last == ScoreText(tower[side]) || (tower[side] == 0 && last == "0")) << side << ": " << last;
  }
  const auto ends = run.All("game_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["red_win"].get<bool>(), tower[0] >= tower[1]);
  EXPECT_NEAR(ends[0]["t"].get<double>() - PlayStart(run), 30, 2 * kFrame);
}

// Taps before play, a second tap while the next block is not hung yet, and the keys: only a
// side whose block hangs lets go, once per block.
TEST(SkyscraperGame, ATapReleasesOnlyAHangingBlock) {
  const std::string script = std::string("1.0 ") + kRedTap + "\n1.5 key space\n" +  // before play
                             "0 wait play_start\n+0.3 " + kRedTap + "\n+0 " + kBlueTap +
                             "\n+0.5 " + kRedTap + "\n+0 key return\n" +          // no block hung yet
                             "+0.7 key space\n+0 key return\n";
  auto run = RunGame({"--game", "SkyscraperGame", "--vs", "human", "--exit-on", "dialog_open:GameEnd"}, script);
  ASSERT_EQ(run.exitCode, 0);
  for (const char* side : {"red", "blue"}) {
    const auto t = Releases(run, side);
    ASSERT_EQ(t.size(), 2u) << side;
    EXPECT_NEAR(t[0], 0.3, 2 * kFrame) << side;
    EXPECT_NEAR(t[1], 1.5, 2 * kFrame) << side;
  }
  // Each release hangs a new block a second later; nothing scores before play.
  EXPECT_EQ(run.All("game_event", "hang").size(), 2u + 4u);
  EXPECT_FALSE(run.All("sound", "Sound/SkyscraperGame/release1").empty() &&
               run.All("sound", "Sound/SkyscraperGame/release2").empty());
  CheckTowersAndWinner(run);
}

TEST(SkyscraperGame, AgainstTheComputerBluesHalfDoesNothing) {
  std::string script = "0 wait play_start\n";
  for (int k = 0; k < 10; ++k) script += "+0.2 " + std::string(kBlueTap) + "\n+0 key return\n";
  auto run = RunGame({"--game", "SkyscraperGame", "--vs", "ai", "--difficulty", "normal", "--seed", "4",
                      "--exit-on", "dialog_open:GameEnd"},
                     script);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_TRUE(Releases(run, "red").empty());
  // The computer waits its difficulty's four seconds before it lets its first block go.
  const auto blue = Releases(run, "blue");
  ASSERT_FALSE(blue.empty());
  EXPECT_GE(blue[0], 4 - kFrame);
  CheckTowersAndWinner(run);
}

// Monkeys against the hard computer and between two people: every race ends once, on time,
// with the taller tower winning.
TEST(SkyscraperGame, MonkeysAlwaysFinishWithAWinner) {
  bool crashed = false, stacked = false;
  for (const char* vs : {"ai", "human"})
    for (const char* seed : {"3", "8", "21"}) {
      auto run = RunGame({"--game", "SkyscraperGame", "--vs", vs, "--difficulty", "hard", "--seed", seed, "--monkey",
                          seed, "--exit-on", "dialog_open:GameEnd", "--max-seconds", "60"});
      ASSERT_EQ(run.exitCode, 0) << vs << " " << seed;
      CheckTowersAndWinner(run);
      crashed = crashed || !run.All("sound", "Sound/SkyscraperGame/boom1").empty() ||
                !run.All("sound", "Sound/SkyscraperGame/boom2").empty();
      stacked = stacked || !run.All("sound", "Sound/SkyscraperGame/stack").empty();
    }
  EXPECT_TRUE(crashed);
  EXPECT_TRUE(stacked);
}

TEST(SkyscraperGame, SoundSwitchSilencesEverySound) {
  testing_support::ScratchDir dir;
  const std::string prefs = dir.Write("prefs.json", R"({"Game_SoundKey": 1, "Game_AdsEnabled": 0})");
  auto run = RunGame({"--prefs", prefs, "--game", "SkyscraperGame", "--vs", "human", "--monkey", "5", "--exit-on",
                      "dialog_open:GameEnd"});
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_FALSE(run.All("game_event", "release").empty());
  EXPECT_TRUE(run.All("sound").empty());
}

}  // namespace
