#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/RunGame.h"

namespace {
using nlohmann::json;
using testing_support::GameRun;
using testing_support::RunGame;
using testing_support::ScratchDir;

constexpr double kFrame = 1.0 / 60;
constexpr const char* kRedAdd = "@CountBoxRed/btnAdd";
constexpr const char* kRedLose = "@CountBoxRed/btnLose";
constexpr const char* kBlueAdd = "@CountBoxBlue/btnAdd";
constexpr const char* kBlueLose = "@CountBoxBlue/btnLose";
constexpr const char* kClips[] = {"Sound/CountFishGame/pond", "Sound/CountFishGame/tap", "Sound/CountFishGame/true",
                                  "Sound/CountFishGame/false"};

std::string Tap(double after, const char* button) { return "+" + std::to_string(after) + " tap " + button + "\n"; }

// Red tries every number in turn, one a little over a second after the other (each wrong
// answer stays up until the next press), while blue answers 1 once. The small schools are
// swept from 1, the big ones from 9, so red finds every school before the next one is in.
std::string SweepSixBouts() {
  std::string s;
  for (int bout = 1; bout <= 6; ++bout) {
    s += "0 wait game_event:accepting\n";
    s += Tap(0.1, kBlueLose);
    if (bout <= 3) {
      for (int n = 1; n <= 7; ++n) s += Tap(n == 1 ? 0 : 1.1, kRedAdd);
    } else {
      for (int n = 1; n <= 9; ++n) s += Tap(0.05, kRedAdd);
      for (int n = 10; n <= 14; ++n) s += Tap(1.1, kRedAdd);
    }
  }
  return s;
}

struct Answer {
  double t;
  std::string side;
  int number;
  bool right;
};

std::vector<Answer> Answers(const GameRun& run) {
  std::vector<Answer> out;
  for (auto& e : run.All("game_event", "answer"))
    out.push_back({e["t"], e["value"]["side"], e["value"]["number"], e["value"]["right"]});
  return out;
}

std::vector<json> Events(const GameRun& run, const char* name) { return run.All("game_event", name); }

TEST(CountFishGame, TwoPlayersRaceToSixBouts) {
  auto run = RunGame({"--game", "CountFishGame", "--vs", "human", "--exit-on", "dialog_open:GameEnd", "--max-seconds", "400"},
                     SweepSixBouts());
  ASSERT_EQ(run.exitCode, 0);
  auto bouts = Events(run, "bout_start");
  auto accepting = Events(run, "accepting");
  auto won = Events(run, "bout_won");
  ASSERT_EQ(bouts.size(), 6u) << "the game ends with the sixth bout";
  ASSERT_EQ(accepting.size(), 6u);
  ASSERT_EQ(won.size(), 6u);

  auto answers = Answers(run);
  for (size_t b = 0; b < 6; ++b) {
    const int count = bouts[b]["value"];
    const bool small = b < 3;
    EXPECT_GE(count, small ? 3 : 9) << "bout " << b + 1;
    EXPECT_LE(count, small ? 7 : 14) << "bout " << b + 1;
    // The whole school, and only it, is in the pond when the answers open.
    EXPECT_EQ(accepting[b]["value"], count) << "bout " << b + 1;
    const double open = accepting[b]["t"], begun = bouts[b]["t"];
    EXPECT_GE(open - begun, 2.0 - kFrame);
    EXPECT_LT(open - begun, 2.0 + count);
    EXPECT_EQ(won[b]["value"], "red");
    // Blue's 1 is judged a second after its press and does not end the bout.
    int blueAnswers = 0, redRight = 0;
    const double close = won[b]["t"];
    for (auto& a : answers) {
      if (a.t < open || a.t > close) continue;
      if (a.side == "blue") {
        ++blueAnswers;
        EXPECT_EQ(a.number, 1);
        EXPECT_FALSE(a.right);
        EXPECT_NEAR(a.t - open, 0.1 + kFrame + 1.0, 2 * kFrame);
      } else if (a.right) {
        ++redRight;
        EXPECT_EQ(a.number, count);
        EXPECT_NEAR(a.t, close, 1e-6);
      } else {
        EXPECT_NE(a.number, count);
      }
    }
    EXPECT_EQ(blueAnswers, 1) << "bout " << b + 1;
    EXPECT_EQ(redRight, 1) << "bout " << b + 1;
    if (b > 0) {
      EXPECT_NEAR(begun - double(won[b - 1]["t"]), 3.0, 1.5 * kFrame);
    }
  }
  for (auto& a : answers) EXPECT_GE(a.t, double(accepting[0]["t"])) << "nothing is judged before the first school is in";

  std::vector<std::string> shown;
  for (auto& s : run.All("score", "red")) shown.push_back(s["text"]);
  EXPECT_EQ(shown, (std::vector<std::string>{"0", "01", "02", "03", "04", "05", "06"}));
  EXPECT_EQ(run.LastScore("blue"), "0");
  ASSERT_EQ(run.All("game_end").size(), 1u);
  EXPECT_TRUE(run.First("game_end")["red_win"].get<bool>());
  for (const char* clip : kClips) EXPECT_FALSE(run.All("sound", clip).empty()) << clip;
}

TEST(CountFishGame, SoundSwitchSilencesThePond) {
  ScratchDir dir;
  auto prefs = dir.Write("prefs.json", R"({"Game_SoundKey": 1, "Game_AdsEnabled": 0})");
  auto run = RunGame({"--game", "CountFishGame", "--vs", "human", "--prefs", prefs, "--exit-on", "dialog_open:GameEnd",
                      "--max-seconds", "400"},
                     SweepSixBouts());
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.LastScore("red"), "06");
  for (const char* clip : kClips) EXPECT_TRUE(run.All("sound", clip).empty()) << clip;
}

// Seed 1 brings three fish first. Red sets 2 while they swim in; once the answers open, 3
// follows 4 within a second, so only the 4 is judged; then minus runs down to 1 and no lower.
TEST(CountFishGame, AnswerGoesInASecondAfterTheLastPress) {
  std::string s = "0 wait game_event:bout_start\n" + Tap(0.1, kRedAdd) + Tap(0.1, kRedAdd);
  s += "0 wait game_event:accepting\n" + Tap(1.5, kRedAdd) + Tap(0.5, kRedAdd) + Tap(1.5, kRedLose);
  for (int i = 0; i < 4; ++i) s += Tap(0.1, kRedLose);
  auto run = RunGame({"--game", "CountFishGame", "--vs", "human", "--seed", "1", "--max-seconds", "14"}, s);
  ASSERT_EQ(run.exitCode, 3);
  ASSERT_EQ(Events(run, "bout_start").front()["value"], 3);
  const double open = Events(run, "accepting").front()["t"];
  auto answers = Answers(run);
  ASSERT_EQ(answers.size(), 3u) << "blue shows 0 and never answers";
  const struct { int number; double after; } expected[] = {
      {2, 1.0}, {4, 2.0 + kFrame + 1.0}, {1, 3.5 + 0.4 + kFrame + 1.0}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(answers[i].side, "red");
    EXPECT_EQ(answers[i].number, expected[i].number);
    EXPECT_FALSE(answers[i].right);
    EXPECT_NEAR(answers[i].t - open, expected[i].after, 2 * kFrame) << expected[i].number;
  }
  EXPECT_TRUE(Events(run, "bout_won").empty());
  EXPECT_EQ(run.LastScore("red"), "0");
}

// Against the computer, with red idle: blue's first guess comes its delay after the school is
// in, each wrong guess is followed by another after the same delay, and the right one wins.
TEST(CountFishGame, ComputerGuessesAtItsPace) {
  const struct { const char* level; double delay; } levels[] = {{"easy", 12}, {"normal", 8}, {"hard", 5}};
  for (auto& l : levels) {
    const bool whole = std::string(l.level) == "hard";
    auto run = RunGame({"--game", "CountFishGame", "--vs", "ai", "--difficulty", l.level, "--exit-on",
                        whole ? "dialog_open:GameEnd" : "game_event:bout_won", "--max-seconds", "600"});
    ASSERT_EQ(run.exitCode, 0) << l.level;
    auto bouts = Events(run, "bout_start");
    auto opened = Events(run, "accepting");
    auto won = Events(run, "bout_won");
    ASSERT_FALSE(won.empty()) << l.level;
    for (size_t b = 0; b < won.size(); ++b) {
      EXPECT_EQ(won[b]["value"], "blue") << l.level;
      const double open = opened[b]["t"], close = won[b]["t"];
      double expect = open + l.delay + 1.0;
      for (auto& a : Answers(run)) {
        if (a.t < open || a.t > close) continue;
        EXPECT_EQ(a.side, "blue");
        EXPECT_NEAR(a.t, expect, 3 * kFrame) << l.level << " bout " << b + 1;
        EXPECT_EQ(a.right, a.number == int(bouts[b]["value"]));
        EXPECT_EQ(a.right, a.t == close);
        expect = a.t + l.delay;
      }
    }
    if (whole) {
      EXPECT_EQ(run.LastScore("blue"), "06");
      EXPECT_FALSE(run.First("game_end")["red_win"].get<bool>());
    }
  }
}

// Seed 1 brings three fish first. Both sides press plus three times in the same frames, so
// both boxes would submit 3 in the same frame: only the first judged wins the bout, and the
// other box, its answers closed, is not judged at all.
TEST(CountFishGame, OnlyOneSideWinsABout) {
  std::string s = "0 wait game_event:accepting\n";
  for (int i = 0; i < 3; ++i) s += Tap(0.1, kRedAdd) + Tap(0, kBlueAdd);
  auto run = RunGame({"--game", "CountFishGame", "--vs", "human", "--seed", "1", "--max-seconds", "14"}, s);
  ASSERT_EQ(Events(run, "bout_start").front()["value"], 3);
  auto answers = Answers(run);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].right);
  auto won = Events(run, "bout_won");
  ASSERT_EQ(won.size(), 1u);
  EXPECT_EQ(won[0]["value"], answers[0].side);
  EXPECT_EQ(run.LastScore(answers[0].side), "01");
  EXPECT_EQ(run.LastScore(answers[0].side == "red" ? "blue" : "red"), "0");
}

// Random presses on both halves, against the hard computer and between two people: every run
// ends with one winner at six bouts, and only right answers given while a bout is open score.
// The runs are separate processes, so they go side by side.
TEST(CountFishGame, MonkeyGamesEndWithAWinner) {
  struct Case {
    const char* vs;
    const char* seed;
  };
  const Case cases[] = {{"ai", "1"}, {"ai", "2"}, {"ai", "3"}, {"human", "2"}, {"human", "5"}};
  std::vector<std::vector<std::string>> args;
  for (const Case& c : cases)
    args.push_back({"--game", "CountFishGame", "--vs", c.vs, "--difficulty", "hard", "--seed", c.seed, "--monkey",
                    c.seed, "--exit-on", "dialog_open:GameEnd", "--max-seconds", "1800"});
  const std::vector<GameRun> runs = testing_support::RunGamesSideBySide(args);
  for (size_t k = 0; k < runs.size(); ++k) {
    const std::string what = std::string(cases[k].vs) + " seed " + cases[k].seed;
    const GameRun& run = runs[k];
    ASSERT_EQ(testing_support::OneEnd(run), "") << what;
    const bool redWin = run.First("game_end")["red_win"];
    EXPECT_EQ(run.LastScore(redWin ? "red" : "blue"), "06") << what;
    EXPECT_LT(std::stoi(run.LastScore(redWin ? "blue" : "red")), 6) << what;

    auto opened = Events(run, "accepting");
    auto won = Events(run, "bout_won");
    size_t rights = 0;
    for (auto& a : Answers(run)) {
      bool inBout = false;
      for (size_t b = 0; b < opened.size(); ++b)
        if (a.t >= double(opened[b]["t"]) && (b >= won.size() || a.t <= double(won[b]["t"]))) inBout = true;
      EXPECT_TRUE(inBout) << what << ": answer at " << a.t;
      rights += a.right;
    }
    EXPECT_EQ(rights, won.size()) << what;
    EXPECT_EQ(run.All("score").size(), 2 + won.size()) << what << ": the two plain zeros, then one change per bout";
  }
}

}  // namespace
