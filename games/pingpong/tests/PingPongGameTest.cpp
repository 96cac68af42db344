#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "games/pingpong/PingPongRules.h"
#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::RunGame;

// The table's centre is the centre of the screen.
std::string At(float x, float y) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f %.1f", 562.5 + x, 1218.0 + y);
  return buf;
}

const float kServeY = 430;
// Where a person's racket waits between serves, clear of every straight shot.
std::string Park(bool red) { return At(-360, red ? -920 : 920); }

std::string ScoreText(int v) { return v == 0 ? "0" : (v < 10 ? "0" : "") + std::to_string(v); }

std::vector<nlohmann::json> Events(const GameRun& run) {
  std::vector<nlohmann::json> out;
  for (const auto& e : run.trace)
    if (e.value("ev", "") == "game_event" && e.value("game", "") == "PingPongGame") out.push_back(e);
  return out;
}

void ExpectOneEnd(const GameRun& run, bool redWins) {
  const auto ends = run.All("game_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["red_win"].get<bool>(), redWins);
  const auto dialog = run.First("dialog_open", "GameEnd");
  ASSERT_FALSE(dialog.is_null());
  EXPECT_NEAR(dialog["t"].get<double>() - ends[0]["t"].get<double>(), 0.7, 0.05);  // 1.5 frames at 30 fps
}

// Every serve is laid out on the side the serve rule names for the score of that moment.
void ExpectServeOrder(const GameRun& run) {
  for (const auto& s : run.All("game_event", "serve")) {
    const bool red = PingPongGame::Rules::RedServes(s["red"], s["blue"]);
    EXPECT_EQ(s["value"], red ? "red" : "blue") << s.dump();
  }
}

// Two people, each serving straight and never returning, so every point goes to its server.
// Taps on the ball during the countdown must not serve.
TEST(PingPongGame, ServerWinsEveryUnreturnedServeAndSixAllEndsSevenSix) {
  std::string script = "1.0 tap " + At(0, -kServeY) + "\n+0.1 tap " + At(0, kServeY) + "\n+0.1 tap " + Park(true) +
                       "\n+0 tap " + Park(false) + "\n";
  for (int point = 0; point < 13; ++point) {
    const bool red = point / 2 % 2 == 0;
    script += "0 wait game_event:serve\n+0.3 tap " + At(0, red ? -kServeY : kServeY) + "\n+0.2 tap " + Park(red) + "\n";
  }
  auto run = RunGame({"--game", "PingPongGame", "--vs", "human", "--exit-on", "dialog_open:GameEnd"}, script);
  ASSERT_EQ(run.exitCode, 0);

  const double start = run.First("play_start").value("t", 0.0);
  ASSERT_GT(start, 1.5);
  EXPECT_GE(run.First("game_event", "stroke").value("t", 0.0), start);

  std::vector<std::string> servers, winners;
  for (const auto& s : run.All("game_event", "serve")) servers.push_back(s["value"]);
  for (const auto& p : run.All("game_event", "point")) {
    winners.push_back(p["value"]);
    EXPECT_EQ(p["reason"], "second_landing");
  }
  const std::vector<std::string> order = {"red", "red", "blue", "blue", "red", "red", "blue",
                                          "blue", "red", "red", "blue", "blue", "red"};
  EXPECT_EQ(servers, order);
  EXPECT_EQ(winners, order);
  ExpectServeOrder(run);

  // A serve comes down ballFallY beyond the net: red's straight up the table from the ball,
  // a person's blue one near the centre line.
  const auto bounces = run.All("game_event", "bounce");
  ASSERT_EQ(bounces.size(), 13u);
  for (const auto& b : bounces) {
    const bool red = b["value"] == "red";
    EXPECT_EQ(b["y"], red ? 200 : -200);
    if (red) {
      EXPECT_EQ(b["x"], 0);
    }
    EXPECT_GE(b["x"].get<float>(), -20);
    EXPECT_LE(b["x"].get<float>(), 19);
  }

  std::vector<std::string> red, blue;
  for (const auto& s : run.All("score", "red")) red.push_back(s["text"]);
  for (const auto& s : run.All("score", "blue")) blue.push_back(s["text"]);
  std::vector<std::string> upToSeven, upToSix;
  for (int v = 0; v <= 7; ++v) upToSeven.push_back(ScoreText(v));
  for (int v = 0; v <= 6; ++v) upToSix.push_back(ScoreText(v));
  EXPECT_EQ(red, upToSeven);
  EXPECT_EQ(blue, upToSix);
  ExpectOneEnd(run, true);
  EXPECT_EQ(run.All("sound", "Sound/PingPongGame/hit").size(), 13u);
  EXPECT_EQ(run.All("sound", "Sound/PingPongGame/rebound").size(), 13u);
}

// Red serves with a swipe to the right and towards the net; blue meets the ball far off the
// centre line, yet a person's blue stroke aims near it; red meets blue's ball and, without a
// swipe, sends it straight up the table from where it stands.
TEST(PingPongGame, SwipesBendShotsAndStraightStrokesKeepToTheirLines) {
  std::string script = "0 wait game_event:serve\n+0.3 down 1 " + At(0, -kServeY) + "\n+0.034 move 1 " + At(200, -250) +
                       "\n0 wait game_event:bounce\n+0 down 2 " + At(292, 620) +
                       "\n0 wait game_event:stroke\n+0 move 1 " + At(-137, -576) + "\n";
  auto run = RunGame({"--game", "PingPongGame", "--vs", "human", "--exit-on", "game_event:point"}, script);
  ASSERT_EQ(run.exitCode, 0);

  const auto strokes = run.All("game_event", "stroke");
  ASSERT_EQ(strokes.size(), 3u);
  const auto bounces = run.All("game_event", "bounce");
  ASSERT_GE(bounces.size(), 2u);
  // dx 200 bends the serve 200 to the right; a push of 180 lengthens it by 180 * 180 * 0.002.
  EXPECT_EQ(bounces[0]["x"], 200);
  EXPECT_EQ(bounces[0]["y"], 265);

  EXPECT_EQ(strokes[1]["value"], "blue");
  EXPECT_GT(strokes[1]["x"].get<float>(), 200);
  EXPECT_GE(strokes[1]["aim_x"].get<float>(), -20);
  EXPECT_LE(strokes[1]["aim_x"].get<float>(), 19);
  EXPECT_EQ(strokes[1]["aim_y"], -200);
  EXPECT_EQ(bounces[1]["x"], strokes[1]["aim_x"]);

  EXPECT_EQ(strokes[2]["value"], "red");
  EXPECT_LT(strokes[2]["x"].get<float>(), -60);
  EXPECT_EQ(strokes[2]["aim_x"], strokes[2]["x"]);
  EXPECT_EQ(strokes[2]["aim_y"], 200);
  // Blue's racket stood beside red's last line: the ball comes down twice and red wins.
  const auto point = run.First("game_event", "point");
  EXPECT_EQ(point["value"], "red");
  EXPECT_EQ(point["reason"], "second_landing");
  EXPECT_EQ(run.LastScore("red"), "01");
}

// Blue's racket touches red's long serve before the bounce: no stroke, and the pause it
// starts keeps the racket from returning the ball after the bounce.
TEST(PingPongGame, TouchingTheBallBeforeItBouncesSpoilsTheReturn) {
  // Red meets the ball from behind and pushes 250 towards the net: the longest serve, 315.
  std::string script = "0 down 2 " + At(0, 300) + "\n0 wait game_event:serve\n+0.3 down 1 " + At(0, -500) +
                       "\n+0.034 move 1 " + At(0, -250) + "\n0 wait game_event:bounce\n+0.1 move 2 " + At(0, 760) + "\n";
  auto run = RunGame({"--game", "PingPongGame", "--vs", "human", "--exit-on", "game_event:point"}, script);
  ASSERT_EQ(run.exitCode, 0);
  std::vector<std::string> contacts;
  for (const auto& c : run.All("game_event", "contact"))
    contacts.push_back(c["value"].get<std::string>() + (c["struck"].get<bool>() ? " struck" : " touched"));
  EXPECT_EQ(contacts, (std::vector<std::string>{"red struck", "blue touched"}));
  EXPECT_EQ(run.All("game_event", "stroke").size(), 1u);
  EXPECT_EQ(run.First("game_event", "bounce")["y"], 315);
  const auto point = run.First("game_event", "point");
  EXPECT_EQ(point["value"], "red");
  EXPECT_EQ(point["reason"], "second_landing");
}

// However long the frames, a serve bounces on its landing point and ends on its second
// landing, never flying on past the table.
TEST(PingPongGame, LongFramesStillBounceOnTheLandingPoint) {
  for (const char* fps : {"4", "30", "60"}) {
    // The park comes later than the longest frame, so the tap is seen on the ball first.
    const std::string script = "0 wait game_event:serve\n+0 tap " + Park(false) + "\n+0.3 tap " + At(0, -kServeY) +
                               "\n+0.6 tap " + Park(true) + "\n";
    auto run = RunGame({"--game", "PingPongGame", "--vs", "human", "--fps", fps, "--exit-on", "game_event:point"}, script);
    ASSERT_EQ(run.exitCode, 0) << fps;
    const auto bounce = run.First("game_event", "bounce");
    ASSERT_FALSE(bounce.is_null()) << fps;
    EXPECT_EQ(bounce["x"], 0) << fps;
    EXPECT_EQ(bounce["y"], 200) << fps;
    const auto point = run.First("game_event", "point");
    EXPECT_EQ(point["reason"], "second_landing") << fps;
    EXPECT_EQ(point["y"], 1200) << fps;
    EXPECT_EQ(run.LastScore("red"), "01") << fps;
  }
}

// Red serves straight and never returns. The computer decides once per red shot; when it
// decides to return it does, when it decides to miss red scores, and it serves its own points.
TEST(PingPongGame, ComputerKeepsItsDecisions) {
  std::string script;
  for (int point = 0; point < 13; ++point) {
    const bool red = point / 2 % 2 == 0;
    script += "0 wait game_event:serve\n";
    if (red) script += "+0.3 tap " + At(0, -kServeY) + "\n+0.2 tap " + Park(true) + "\n";
  }
  for (const char* level : {"easy", "hard"}) {
    auto run = RunGame({"--game", "PingPongGame", "--vs", "ai", "--difficulty", level, "--seed", "4", "--exit-on",
                        "dialog_open:GameEnd"},
                       script);
    ASSERT_EQ(run.exitCode, 0) << level;
    ExpectServeOrder(run);
    int redStrokes = 0, decisions = 0, misses = 0;
    std::string pending;  // what the last event promised for the rest of the point
    for (const auto& e : Events(run)) {
      const std::string name = e["name"];
      if (name == "stroke" && e["value"] == "red") ++redStrokes;
      if (name == "ai_decide") {
        ++decisions;
        pending = e["value"];
        if (pending == "miss") ++misses;
      }
      if (name == "serve" && e["value"] == "blue") pending = "serve";
      if (name == "stroke" && e["value"] == "blue") {
        EXPECT_TRUE(pending == "hit" || pending == "serve") << level << " " << e.dump();
        pending.clear();
      }
      if (name == "point") {
        EXPECT_EQ(e["value"], pending == "miss" ? "red" : "blue") << level << " " << e.dump();
        pending.clear();
      }
    }
    EXPECT_EQ(decisions, redStrokes) << level;
    const auto end = run.First("game_end");
    ASSERT_FALSE(end.is_null()) << level;
    ExpectOneEnd(run, run.LastScore("blue") != "07");
  }
}

// Random fingers against the hard computer and between two people, at a window's 60 and 30
// frames per second.
TEST(PingPongGame, MonkeysAlwaysFinishWithAWinner) {
  struct Case {
    const char *vs, *seed, *fps;
  } cases[] = {{"ai", "3", "60"}, {"ai", "8", "30"}, {"human", "3", "30"}, {"human", "8", "60"}};
  for (const Case& c : cases) {
    auto run = RunGame({"--game", "PingPongGame", "--vs", c.vs, "--difficulty", "hard", "--seed", c.seed, "--monkey",
                        c.seed, "--fps", c.fps, "--max-seconds", "900", "--exit-on", "dialog_open:GameEnd"});
    ASSERT_EQ(run.exitCode, 0) << c.vs << " " << c.seed;
    ExpectServeOrder(run);
    const std::string red = run.LastScore("red"), blue = run.LastScore("blue");
    EXPECT_TRUE((red == "07") != (blue == "07")) << red << " : " << blue;
    ExpectOneEnd(run, red == "07");
    EXPECT_EQ(run.All("game_event", "point").size(), run.All("score").size() - 2) << c.vs << " " << c.seed;
  }
}

// Red steers by keys: holding W walks the racket up into the ball, which serves it, and the
// walk towards the net lengthens the serve.
TEST(PingPongGame, KeysSteerARacket) {
  const std::string script = "0 wait game_event:serve\n+0 tap " + Park(false) + "\n+0.3 keydown w\n+0.5 keyup w\n";
  auto run = RunGame({"--game", "PingPongGame", "--vs", "human", "--exit-on", "game_event:point"}, script);
  ASSERT_EQ(run.exitCode, 0);
  const auto stroke = run.First("game_event", "stroke");
  ASSERT_FALSE(stroke.is_null());
  EXPECT_EQ(stroke["value"], "red");
  EXPECT_GT(run.First("game_event", "bounce")["y"].get<float>(), 200);
  EXPECT_EQ(run.First("game_event", "point")["value"], "red");
}

// Leaving in the middle of a point removes the game with everything it runs: no later serve,
// no score, no end of game.
TEST(PingPongGame, LeavingMidPointStopsEverything) {
  const std::string script = "0 wait game_event:serve\n+0.3 tap " + At(0, -kServeY) +
                             "\n0 wait game_event:stroke\n+0.2 tap @ExitGo\n";
  auto run = RunGame({"--game", "PingPongGame", "--vs", "ai", "--difficulty", "hard", "--max-seconds", "12"}, script);
  EXPECT_EQ(run.exitCode, 3);
  ASSERT_FALSE(run.First("dialog_open", "GameHome").is_null());
  const double left = run.First("game_event", "stroke")["t"].get<double>() + 0.2;
  for (const auto& e : Events(run)) EXPECT_LT(e["t"].get<double>(), left + 0.05) << e.dump();
  EXPECT_EQ(run.All("score").size(), 2u);  // the two plain "0"
  EXPECT_TRUE(run.All("game_end").empty());
}

TEST(PingPongGame, SoundSwitchSilencesStrokesAndBounces) {
  testing_support::ScratchDir dir;
  const std::string prefs = dir.Write("prefs.json", R"({"Game_SoundKey": 1, "Game_AdsEnabled": 0})");
  const std::string script = "0 wait game_event:serve\n+0 tap " + Park(false) + "\n+0.3 tap " + At(0, -kServeY) + "\n";
  auto run = RunGame({"--prefs", prefs, "--game", "PingPongGame", "--vs", "human", "--exit-on", "game_event:point"},
                     script);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_FALSE(run.All("game_event", "bounce").empty());
  EXPECT_TRUE(run.All("sound", "Sound/PingPongGame/hit").empty());
  EXPECT_TRUE(run.All("sound", "Sound/PingPongGame/rebound").empty());
}

}  // namespace
