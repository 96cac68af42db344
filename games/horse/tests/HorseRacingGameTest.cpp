#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "games/horse/TargetZone.h"
#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::RunGame;

constexpr double kFrame = 1.0 / 60;
const char* kRedTap = "tap 900 300";
const char* kBlueTap = "tap 900 2100";

std::string ScoreText(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

double PlayStart(const GameRun& run) { return run.First("play_start").value("t", 0.0); }

struct Stops {
  int red = 0, blue = 0, redScored = 0, blueScored = 0;
};

// Walks the trace in order and checks every stop against the zone shown at that moment: a
// stop scores exactly when the horse stood on one of the zone's 2n - 1 points.
Stops CheckStopsAgainstZones(const GameRun& run) {
  Stops s;
  nlohmann::json zone;
  for (const auto& e : run.trace) {
    if (e.value("ev", "") != "game_event" || e.value("game", "") != "HorseRacingGame") continue;
    if (e["name"] == "zone") zone = e;
    if (e["name"] != "horse_stop") continue;
    EXPECT_FALSE(zone.is_null()) << "a stop before any zone";
    if (zone.is_null()) continue;
    const auto inZone = HorseRacing::TargetZone::ScoringIndices(zone["value"], zone["half"], 60);
    const bool expected = std::count(inZone.begin(), inZone.end(), e["index"].get<int>()) > 0;
    EXPECT_EQ(e["scored"].get<bool>(), expected) << "stop at " << e["index"] << ", t " << e["t"];
    const bool red = e["value"] == "red";
    (red ? s.red : s.blue)++;
    if (expected) (red ? s.redScored : s.blueScored)++;
  }
  return s;
}

// The half-width of every zone follows the table for the time of play it was chosen at.
void CheckZoneWidths(const GameRun& run) {
  struct Stage {
    double from, to;
    int min, max;
  };
  const Stage stages[] = {{0, 1, 15, 15}, {1, 6, 5, 15}, {6, 15, 3, 12}, {15, 24, 6, 12}, {24, 61, 2, 6}};
  const double start = PlayStart(run);
  int seen = 0;
  for (const auto& z : run.All("game_event", "zone")) {
    const double t = z["t"].get<double>() - start;
    for (const Stage& s : stages) {
      if (t < s.from + 2 * kFrame || t > s.to - 2 * kFrame) continue;  // clear of the stage edges
      EXPECT_GE(z["half"].get<int>(), s.min) << "zone at " << t;
      EXPECT_LE(z["half"].get<int>(), s.max) << "zone at " << t;
      ++seen;
    }
  }
  EXPECT_GT(seen, 3);
}

void CheckEnd(const GameRun& run, int red, int blue) {
  EXPECT_EQ(run.LastScore("red"), red ? ScoreText(red) : "0");
  EXPECT_EQ(run.LastScore("blue"), blue ? ScoreText(blue) : "0");
  const auto ends = run.All("game_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["red_win"].get<bool>(), red >= blue);
  EXPECT_NEAR(ends[0]["t"].get<double>() - PlayStart(run), 60, 2 * kFrame);
  EXPECT_FALSE(run.First("dialog_open", "GameEnd").is_null());
}

// Red and blue take turns every 0.35 s, by touch and by key, after two taps in the first half
// second of play and with one tap too soon after a stop, which must all be ignored.
std::string TwoPlayerScript(int& redTaps, int& blueTaps) {
  std::string s = "0 wait play_start\n+0.2 " + std::string(kRedTap) + "\n+0 " + kBlueTap + "\n+0.15 key space\n";
  redTaps = blueTaps = 0;
  s += "+0.35 " + std::string(kRedTap) + "\n+0.1 " + kRedTap + "\n";  // the second comes too soon
  ++redTaps;
  for (int k = 1; k < 160; ++k) {
    const bool red = k % 2 == 0;
    const char* action = k % 5 == 0 ? (red ? "key space" : "key return") : (red ? kRedTap : kBlueTap);
    s += std::string(k == 1 ? "+0.25 " : "+0.35 ") + action + "\n";
    (red ? redTaps : blueTaps)++;
  }
  return s;
}

TEST(HorseRacingGame, TwoPlayersScoreOnlyInsideTheZone) {
  int redTaps = 0, blueTaps = 0;
  const std::string script = TwoPlayerScript(redTaps, blueTaps);
  auto run = RunGame({"--game", "HorseRacingGame", "--vs", "human", "--exit-on", "dialog_open:GameEnd"}, script);
  ASSERT_EQ(run.exitCode, 0);

  const Stops stops = CheckStopsAgainstZones(run);
  EXPECT_EQ(stops.red, redTaps);
  EXPECT_EQ(stops.blue, blueTaps);
  EXPECT_GT(stops.redScored + stops.blueScored, 0);
  EXPECT_LT(stops.redScored + stops.blueScored, stops.red + stops.blue);  // some taps miss
  CheckZoneWidths(run);
  CheckEnd(run, 5 * stops.redScored, 5 * stops.blueScored);

  // The horses left point 0 at the start and move one point a frame: the first stop, 0.7 s in,
  // is about 42 points on.
  const auto first = run.First("game_event", "horse_stop");
  EXPECT_NEAR(first["index"].get<int>(), 42, 1);
  EXPECT_NEAR(first["t"].get<double>() - PlayStart(run), 0.7, 2 * kFrame);

  for (const char* clip : {"Sound/HorseRacingGame/gallop", "Sound/HorseRacingGame/score"})
    EXPECT_FALSE(run.All("sound", clip).empty()) << clip;
  EXPECT_FALSE(run.All("sound", "Sound/HorseRacingGame/neigh").empty() &&
               run.All("sound", "Sound/HorseRacingGame/snort").empty());
}

TEST(HorseRacingGame, TapsInTheFirstHalfSecondAreIgnoredAndATieGoesToRed) {
  const std::string script = "0 wait play_start\n+0.1 " + std::string(kRedTap) + "\n+0.2 " + kBlueTap +
                             "\n+0.1 key space\n+0 key return\n";
  auto run = RunGame({"--game", "HorseRacingGame", "--vs", "human", "--exit-on", "dialog_open:GameEnd"}, script);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.All("game_event", "horse_stop").empty());
  // Before play starts no zone exists and nothing scores.
  const auto zone = run.First("game_event", "zone");
  EXPECT_NEAR(zone["t"].get<double>(), PlayStart(run), kFrame / 2);
  EXPECT_EQ(zone["half"], 15);
  CheckEnd(run, 0, 0);
}

// The computer decides once on entering a zone and again every 0.6 s inside it, stopping with
// its difficulty's chance; its stops always score, and blue's half of the screen does not
// steer it.
TEST(HorseRacingGame, ComputerStopsWithItsDifficultysChance) {
  std::string script = "0 wait play_start\n";
  for (int k = 0; k < 40; ++k) script += "+1.3 " + std::string(kBlueTap) + "\n";
  struct Level {
    const char* name;
    double gain;
  };
  for (Level level : {Level{"easy", 0.5}, Level{"hard", 0.7}}) {
    int go = 0, pass = 0;
    for (const char* seed : {"1", "2"}) {
      auto run = RunGame({"--game", "HorseRacingGame", "--vs", "ai", "--difficulty", level.name, "--seed", seed,
                          "--exit-on", "dialog_open:GameEnd"},
                         script);
      ASSERT_EQ(run.exitCode, 0) << level.name;
      const Stops stops = CheckStopsAgainstZones(run);
      EXPECT_EQ(stops.red, 0) << level.name;
      EXPECT_EQ(stops.blueScored, stops.blue) << level.name;
      int stopsDecided = 0;
      for (const auto& d : run.All("game_event", "ai_decide")) (d["value"] == "stop" ? stopsDecided : pass)++;
      EXPECT_EQ(stopsDecided, stops.blue) << level.name;
      go += stopsDecided;
      CheckEnd(run, 0, 5 * stops.blue);
    }
    // Time spent in a zone adds up over laps, so narrow zones are decided on rarely: pool two
    // games and allow three standard deviations.
    const double n = go + pass;
    ASSERT_GT(n, 30) << level.name;
    EXPECT_NEAR(go / n, level.gain, 3 * std::sqrt(level.gain * (1 - level.gain) / n)) << level.name;
  }
}

TEST(HorseRacingGame, MonkeysAlwaysFinishWithAWinner) {
  for (const char* vs : {"ai", "human"})
    for (const char* seed : {"3", "8"}) {
      auto run = RunGame({"--game", "HorseRacingGame", "--vs", vs, "--difficulty", "hard", "--monkey", seed,
                          "--exit-on", "dialog_open:GameEnd"});
      ASSERT_EQ(run.exitCode, 0) << vs << " " << seed;
      const Stops stops = CheckStopsAgainstZones(run);
      CheckEnd(run, 5 * stops.redScored, 5 * stops.blueScored);
    }
}

TEST(HorseRacingGame, SoundSwitchSilencesEverySound) {
  testing_support::ScratchDir dir;
  const std::string prefs = dir.Write("prefs.json", R"({"Game_SoundKey": 1, "Game_AdsEnabled": 0})");
  std::string script = "0 wait play_start\n";
  for (int k = 0; k < 12; ++k) script += "+0.6 " + std::string(k % 2 ? kRedTap : kBlueTap) + "\n";
  auto run = RunGame(
      {"--prefs", prefs, "--game", "HorseRacingGame", "--vs", "human", "--exit-on", "dialog_open:GameEnd"}, script);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_FALSE(run.All("game_event", "horse_stop").empty());
  EXPECT_TRUE(run.All("sound").empty());
}

}  // namespace
