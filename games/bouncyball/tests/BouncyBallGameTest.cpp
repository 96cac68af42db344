#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::RunGame;

constexpr double kFrame = 1.0 / 60;
constexpr double kClamp = 356;     // where a saucer's centre stops at either end of its track
constexpr double kUfoSpeed = 500;  // canvas units per second
const char* kRedTap = "tap 560 300";
const char* kBlueTap = "tap 560 2100";

std::vector<std::string> Game(const char* vs, std::vector<std::string> more = {}) {
  std::vector<std::string> args = {"--game", "BouncyBallGame", "--vs", vs};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

double PlayStart(const GameRun& run) { return run.First("play_start").value("t", -1.0); }

std::vector<nlohmann::json> Events(const GameRun& run, const std::string& name, const std::string& side = "") {
  std::vector<nlohmann::json> out;
  for (const auto& e : run.All("game_event", name))
    if (e.value("game", "") == "BouncyBallGame" && (side.empty() || e["value"] == side)) out.push_back(e);
  return out;
}

struct Score {
  int red = 0, blue = 0;
};

// Walks the trace: every point comes after play started, is one more for one side, and
// answers a miss by the other side; the first to 5 ends the game, once, and nothing changes
// after it. Returns the final score and, through fourAll, whether the game stood at 4 : 4.
Score CheckRules(const GameRun& run, bool* fourAll = nullptr) {
  Score s;
  EXPECT_GE(PlayStart(run), 0) << "play never started";
  std::vector<std::string> misses;
  for (const auto& e : Events(run, "miss")) misses.push_back(e["value"]);
  size_t points = 0;
  bool ended = false;
  for (const auto& e : run.trace) {
    const std::string ev = e.value("ev", "");
    if (ev == "game_end") {
      EXPECT_FALSE(ended) << "a second end";
      ended = true;
      EXPECT_EQ(e["red_win"].get<bool>(), s.red >= s.blue);
    }
    if (ev != "score" || e["value"].get<int>() == 0) continue;
    const bool red = e["side"] == "red";
    int& mine = red ? s.red : s.blue;
    EXPECT_EQ(e["value"].get<int>(), mine + 1) << "t " << e["t"];
    mine = e["value"].get<int>();
    if (points < misses.size()) {
      EXPECT_EQ(misses[points], red ? "blue" : "red") << "point " << points;
    }
    ++points;
    if (fourAll && s.red == 4 && s.blue == 4) *fourAll = true;
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(testing_support::ScoresOutsidePlay(run, {.wholeStartFrame = true}), "");
  EXPECT_EQ(points, misses.size());
  EXPECT_EQ(std::max(s.red, s.blue), 5);
  EXPECT_LT(std::min(s.red, s.blue), 5);
  EXPECT_FALSE(run.First("dialog_open", "GameEnd").is_null());
  return s;
}

TEST(BouncyBallGame, MonkeysAlwaysFinishWithAWinnerAtSixtyAndThirtyFps) {
  struct Run {
    const char* vs;
    const char* seed;
    const char* fps;
  };
  const Run runs[] = {{"ai", "3", "60"}, {"ai", "8", "60"}, {"ai", "21", "30"},
                      {"human", "3", "60"}, {"human", "8", "30"}, {"human", "21", "60"}};
  bool redWon = false, blueWon = false;
  std::vector<std::string> clips;
  for (const Run& r : runs) {
    auto run = RunGame(Game(r.vs, {"--difficulty", "hard", "--seed", r.seed, "--monkey", r.seed, "--fps", r.fps,
                                   "--max-seconds", "400", "--exit-on", "dialog_open:GameEnd"}));
    ASSERT_EQ(run.exitCode, 0) << r.vs << " " << r.seed;
    const Score s = CheckRules(run);
    (s.red > s.blue ? redWon : blueWon) = true;
    EXPECT_FALSE(Events(run, "paddle_hit").empty()) << r.vs << " " << r.seed;
    for (const auto& e : run.All("sound")) clips.push_back(e["clip"]);
  }
  EXPECT_TRUE(redWon && blueWon);
  for (const char* clip : {"Sound/BouncyBallGame/start", "Sound/BouncyBallGame/score",
                           "Sound/BouncyBallGame/elasto1", "Sound/BouncyBallGame/elasto2"})
    EXPECT_NE(std::count(clips.begin(), clips.end(), clip), 0) << clip;
}

// With nobody tapping, both saucers sit at the ends of their tracks and the ball finds its
// way past them; these seeds reach 4 : 4, from where the next miss decides, for either side.
TEST(BouncyBallGame, AtFourAllTheNextMissEndsTheGame) {
  bool redWon = false, blueWon = false;
  for (const char* seed : {"4", "8"}) {
    auto run = RunGame(Game("human", {"--seed", seed, "--max-seconds", "400", "--exit-on", "dialog_open:GameEnd"}));
    ASSERT_EQ(run.exitCode, 0) << seed;
    bool fourAll = false;
    const Score s = CheckRules(run, &fourAll);
    ASSERT_TRUE(fourAll) << "seed " << seed << " no longer reaches 4 : 4; pick another";
    EXPECT_EQ(s.red + s.blue, 9) << seed;
    EXPECT_EQ(Events(run, "miss").size(), 9u) << seed;
    // The last miss is answered by the end at once: no further serve.
    const auto serves = Events(run, "serve");
    EXPECT_EQ(serves.size(), 9u) << seed;
    (s.red == 5 ? redWon : blueWon) = true;
  }
  EXPECT_TRUE(redWon && blueWon);
}

// A tap during the countdown only turns the saucer round; in play it glides at its speed to
// the end of its track, stops there, and stays until its side taps again.
TEST(BouncyBallGame, ASaucerStopsAtTheEndOfItsTrackUntilItsSideTaps) {
  const std::string script = "0 wait dialog_open:GameStartAni\n+0.5 " + std::string(kRedTap) +
                             "\n0 wait play_start\n+2.5 " + kRedTap + "\n";
  auto run = RunGame(Game("human", {"--max-seconds", "8"}), script);
  ASSERT_EQ(run.exitCode, 3);
  const double start = PlayStart(run);
  const auto turns = Events(run, "ufo_turn", "red");
  ASSERT_EQ(turns.size(), 2u);
  EXPECT_LT(turns[0]["t"].get<double>(), start);
  EXPECT_DOUBLE_EQ(turns[0]["x"].get<double>(), 0);  // nothing moved before play
  EXPECT_NEAR(turns[1]["t"].get<double>() - start, 2.5, 2 * kFrame);

  const auto stops = Events(run, "ufo_stop", "red");
  ASSERT_EQ(stops.size(), 2u);
  // Turned left during the countdown, so the first stop is at the left end.
  EXPECT_NEAR(stops[0]["x"].get<double>(), -kClamp, 12);
  EXPECT_NEAR(stops[0]["t"].get<double>() - start, kClamp / kUfoSpeed, 0.06);
  EXPECT_DOUBLE_EQ(turns[1]["x"].get<double>(), stops[0]["x"].get<double>());  // it stayed where it stopped
  EXPECT_NEAR(stops[1]["x"].get<double>(), kClamp, 12);
  EXPECT_NEAR(stops[1]["t"].get<double>() - start, 2.5 + 2 * kClamp / kUfoSpeed, 0.06);
}

// Blue's half turns blue's saucer between two people; against the computer it does nothing,
// and the computer steers only once play has started.
TEST(BouncyBallGame, AgainstTheComputerBluesHalfDoesNothing) {
  std::string script = "0 wait dialog_open:GameStartAni\n+0.4 " + std::string(kBlueTap) + "\n0 wait play_start\n";
  for (int k = 0; k < 12; ++k) script += "+0.4 " + std::string(k % 3 == 2 ? "key return" : kBlueTap) + "\n";
  script += "+0.4 key space\n";

  auto human = RunGame(Game("human", {"--max-seconds", "8"}), script);
  auto ai = RunGame(Game("ai", {"--difficulty", "easy", "--max-seconds", "8"}), script);
  int humanTaps = 0, aiTaps = 0, aiTurns = 0;
  for (const auto& e : Events(human, "ufo_turn", "blue")) humanTaps += e["by"] == "tap";
  for (const auto& e : Events(ai, "ufo_turn", "blue")) {
    aiTaps += e["by"] == "tap";
    if (e["by"] == "ai") {
      ++aiTurns;
      EXPECT_GE(e["t"].get<double>(), PlayStart(ai));
    }
  }
  EXPECT_EQ(humanTaps, 13);
  EXPECT_EQ(aiTaps, 0);
  EXPECT_GT(aiTurns, 0);
  // Red's key still works against the computer.
  EXPECT_EQ(Events(ai, "ufo_turn", "red").size(), 1u);
  EXPECT_FALSE(Events(ai, "ai_target").empty());
}

TEST(BouncyBallGame, SoundSwitchSilencesEverySound) {
  testing_support::ScratchDir dir;
  const std::string prefs = dir.Write("prefs.json", R"({"Game_SoundKey": 1, "Game_AdsEnabled": 0})");
  auto run = RunGame(Game("human", {"--seed", "4", "--max-seconds", "400", "--exit-on", "dialog_open:GameEnd"}), "",
                     prefs);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_FALSE(Events(run, "paddle_hit").empty());
  EXPECT_TRUE(run.All("sound").empty());
}

}  // namespace
