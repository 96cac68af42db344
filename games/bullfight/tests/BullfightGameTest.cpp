#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::RunGame;
using testing_support::ScratchDir;

constexpr double kFrame = 1.0 / 60;
constexpr const char* kRedPoint = "560 500";
constexpr const char* kBluePoint = "560 1950";

std::string Num(double v) { return std::to_string(v); }

// An input script of presses, taking turns between a finger, the mouse and the side's key,
// so that a press any device counted twice, or not at all, shows in the timing. A mouse
// press is let go at the next press.
class Script {
 public:
  Script& Line(const std::string& line) {
    text_ += line + "\n";
    return *this;
  }
  Script& Press(bool red, double after, int device) {
    const std::string at = red ? kRedPoint : kBluePoint;
    text_ += "+" + Num(after) + (mouseHeld_ ? " mouse up " + at + "\n+0" : "");
    mouseHeld_ = device == 1;
    if (device == 0) text_ += " tap " + at + "\n";
    else if (device == 1) text_ += " mouse down " + at + "\n";
    else text_ += std::string(" key ") + (red ? "space" : "return") + "\n";
    return *this;
  }
  Script& Presses(bool red, int n, double gap) {
    for (int i = 0; i < n; ++i) Press(red, gap, i % 3);
    return *this;
  }
  // One uncontested bout: 26 quick presses, a pause, then the 27th, which must be the one
  // that wins; `extra` more presses land in the same frame as the winning one.
  Script& Bout(bool red, int extra = 0) {
    Line("0 wait play_start").Presses(red, 26, 0.05).Press(red, 0.5, 0);
    for (int i = 0; i < extra; ++i) Press(red, 0, i % 3);
    return *this;
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  bool mouseHeld_ = false;
};

std::vector<std::string> Shown(const GameRun& run, const char* side) {
  std::vector<std::string> out;
  for (auto& s : run.All("score", side)) out.push_back(s["text"]);
  return out;
}

std::vector<std::string> BoutWinners(const GameRun& run) {
  std::vector<std::string> out;
  for (auto& e : run.All("game_event", "bout_won")) out.push_back(e["value"]);
  return out;
}

TEST(BullfightGame, TwoPeoplePlayBestOfThree) {
  Script script;
  script.Line("0 wait dialog_open:GameStartAni").Presses(true, 30, 0.05);  // in the countdown: ignored
  script.Bout(true, 3).Bout(false).Bout(true);
  for (int i = 0; i < 10; ++i) script.Press(i % 2 == 0, 0.05, i % 3);  // after the end: ignored
  auto run = RunGame({"--game", "BullfightGame", "--vs", "human", "--exit-on", "dialog_open:GameEnd"}, script.text());
  ASSERT_EQ(run.exitCode, 0);

  EXPECT_EQ(BoutWinners(run), (std::vector<std::string>{"red", "blue", "red"}));
  auto starts = run.All("play_start");
  auto bouts = run.All("game_event", "bout_won");
  ASSERT_EQ(starts.size(), 3u);
  ASSERT_EQ(bouts.size(), 3u);
  // Each bout falls to its 27th press: not sooner (a press counted twice, presses from the
  // countdown or from the end of the last bout), not later (a press lost).
  for (size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(bouts[i]["t"].get<double>() - starts[i]["t"].get<double>(), 26 * 0.05 + 0.5, 2.5 * kFrame) << i;

  EXPECT_EQ(Shown(run, "red"), (std::vector<std::string>{"00", "01", "02"}));
  EXPECT_EQ(Shown(run, "blue"), (std::vector<std::string>{"00", "01"}));
  auto ends = run.All("game_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_TRUE(ends[0]["red_win"].get<bool>());
  EXPECT_EQ(run.All("dialog_open", "GameEnd").size(), 1u);

  // The pushing sound never restarts while it still sounds, so quick presses play it far
  // less often than they land.
  auto redPushes = run.All("sound", "Sound/BullfightGame/pushRed").size();
  EXPECT_GT(redPushes, 0u);
  EXPECT_LT(redPushes, 27u);
  EXPECT_FALSE(run.All("sound", "Sound/BullfightGame/pushBlue").empty());
  EXPECT_EQ(run.All("sound", "Sound/BullfightGame/bout").size(), 3u);
}

TEST(BullfightGame, TwoBoutsToNoneEndsTheGame) {
  auto run = RunGame({"--game", "BullfightGame", "--vs", "human", "--exit-on", "dialog_open:GameEnd"},
                     Script().Bout(false).Bout(false).text());
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(BoutWinners(run), (std::vector<std::string>{"blue", "blue"}));
  EXPECT_EQ(run.All("play_start").size(), 2u);
  EXPECT_EQ(run.LastScore("blue"), "02");
  EXPECT_EQ(run.LastScore("red"), "00");
  auto end = run.First("game_end");
  ASSERT_FALSE(end.is_null());
  EXPECT_FALSE(end["red_win"].get<bool>());
}

// The computer pushes at its difficulty's pace; taps in the top half do nothing against it.
TEST(BullfightGame, ComputerTapsAtItsDifficultysRate) {
  struct Case {
    const char* level;
    double interval;
  };
  for (Case c : {Case{"easy", 0.25}, Case{"normal", 1.0 / 6}, Case{"hard", 0.125}}) {
    std::string script = "0 wait play_start\n";
    for (int i = 0; i < 200; ++i) script += "+0.05 tap " + std::string(kBluePoint) + "\n";
    auto run = RunGame({"--game", "BullfightGame", "--vs", "ai", "--difficulty", c.level, "--exit-on",
                        "game_event:bout_won"},
                       script);
    ASSERT_EQ(run.exitCode, 0) << c.level;
    auto bout = run.First("game_event", "bout_won");
    EXPECT_EQ(bout["value"], "blue") << c.level;
    // The computer keeps its pace over whole frames: only its 27th press may come up to a
    // frame late, not each of them.
    double took = bout["t"].get<double>() - run.First("play_start")["t"].get<double>();
    EXPECT_GE(took, 27 * c.interval - 2 * kFrame) << c.level;
    EXPECT_LE(took, 27 * c.interval + 2 * kFrame) << c.level;
  }
}

// The hard computer presses eight times a second: red gains ground only by pressing faster,
// and loses it, slowly, at seven and a half.
TEST(BullfightGame, RedMustOutpaceTheHardComputer) {
  struct Case {
    double gap;  // seconds between red's presses
    const char* winner;
  };
  for (Case c : {Case{0.1, "red"}, Case{8 * kFrame, "blue"}}) {
    std::string script = "0 wait play_start\n";
    for (int i = 0; i < 700; ++i) script += "+" + Num(c.gap) + " tap " + kRedPoint + "\n";
    auto run = RunGame({"--game", "BullfightGame", "--vs", "ai", "--difficulty", "hard", "--max-seconds", "120",
                        "--exit-on", "game_event:bout_won"},
                       script);
    ASSERT_EQ(run.exitCode, 0) << c.gap;
    EXPECT_EQ(run.First("game_event", "bout_won")["value"], c.winner) << c.gap;
  }
}

TEST(BullfightGame, SilentWithSoundSwitchedOff) {
  ScratchDir dir;
  std::string prefs = dir.Write("prefs.json", R"({"Game_SoundKey": 1, "Game_AdsEnabled": 0})");
  auto run = RunGame({"--game", "BullfightGame", "--vs", "human", "--prefs", prefs, "--exit-on",
                      "game_event:bout_won"},
                     Script().Bout(true).text());
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_FALSE(run.First("game_event", "bout_won").is_null());
  for (auto& s : run.All("sound")) EXPECT_EQ(s.value("clip", "").rfind("Sound/BullfightGame/", 0), std::string::npos) << s;
}

// Random play ends the way the rules say: a side with two bouts, and that side the winner.
TEST(BullfightGame, MonkeyRunsEndWithAWinner) {
  for (const char* vs : {"ai", "human"})
    for (const char* seed : {"3", "7", "12"}) {
      std::vector<std::string> args{"--game", "BullfightGame", "--vs", vs, "--monkey", seed, "--exit-on",
                                    "dialog_open:GameEnd"};
      if (std::string(vs) == "ai") args.insert(args.end(), {"--difficulty", "hard"});
      auto run = RunGame(args);
      ASSERT_EQ(run.exitCode, 0) << vs << " " << seed;
      auto winners = BoutWinners(run);
      int red = int(std::count(winners.begin(), winners.end(), "red"));
      int blue = int(winners.size()) - red;
      EXPECT_TRUE((red == 2 && blue < 2) || (blue == 2 && red < 2)) << vs << " " << seed;
      auto ends = run.All("game_end");
      ASSERT_EQ(ends.size(), 1u) << vs << " " << seed;
      EXPECT_EQ(ends[0]["red_win"].get<bool>(), red == 2) << vs << " " << seed;
    }
}

}  // namespace
