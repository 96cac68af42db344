#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::RunGame;
using testing_support::ScratchDir;
constexpr double kFrame = 1.0 / 60;

std::string Button(bool red, int i) {
  return std::string("@") + (red ? "RoleRed" : "RoleBlue") + "/ResultBox/Result_" + std::to_string(i);
}

// Answers each of up to 19 questions the same way, 0.4 s after it appears.
std::string EveryQuestion(const std::string& answer) {
  std::string s;
  for (int q = 0; q < 19; ++q) s += (q == 0 ? "0 wait play_start\n" : "0 wait game_event:question\n") + answer;
  return s;
}

int Count(const GameRun& run, const std::string& ev, const std::string& arg) { return int(run.All(ev, arg).size()); }

// Both people press at nearly the same time on every question: red first on its first
// button, blue 50 ms later, then red's keyboard during the mark. Presses during the countdown
// come before all that.
TEST(AnswerGame, TwoPlayersFirstAnswerDecidesEachQuestion) {
  const std::string early = "0.5 tap " + Button(true, 0) + "\n0.6 key a\n1.0 key left\n";
  const std::string answer = "+0.4 tap " + Button(true, 0) + "\n+0.05 tap " + Button(false, 1) + "\n+0.2 key s\n";
  auto run = RunGame({"--game", "AnswerGame", "--vs", "human", "--exit-on", "dialog_open:GameEnd"},
                     early + EveryQuestion(answer));
  ASSERT_EQ(run.exitCode, 0);

  auto questions = run.All("game_event", "question");
  auto answers = run.All("game_event", "answer");
  ASSERT_GE(answers.size(), 10u);
  ASSERT_EQ(answers.size(), questions.size()) << "one answer per question, and no question after the last";
  EXPECT_GT(answers.front()["t"].get<double>(), run.First("play_start")["t"].get<double>());

  // Red pressed first every time: red's first button decides, right or wrong.
  int right = 0;
  for (size_t q = 0; q < questions.size(); ++q) {
    const bool correct = questions[q]["correct"] == 0;
    EXPECT_EQ(answers[q]["value"], correct ? "red_right" : "red_wrong") << "question " << q;
    right += correct;
  }
  const int wrong = int(answers.size()) - right;
  EXPECT_EQ(run.LastScore("red"), (right < 10 ? "0" : "") + std::to_string(right));
  EXPECT_EQ(run.LastScore("blue"), (wrong < 10 ? "0" : "") + std::to_string(wrong));
  EXPECT_TRUE(right == 10 || wrong == 10) << "the game ends at the first ten";
  auto end = run.First("game_end");
  ASSERT_FALSE(end.is_null());
  EXPECT_EQ(end["red_win"].get<bool>(), right == 10);
  EXPECT_EQ(run.All("game_end").size(), 1u);
  EXPECT_GT(end["t"].get<double>(), questions.back()["t"].get<double>());

  // The next question comes 0.7 s after the boxes start to leave, which is when the point is shown.
  auto scores = run.All("score");
  for (size_t q = 1; q < questions.size(); ++q) {
    double shown = 0;
    for (auto& s : scores)
      if (s["t"].get<double>() < questions[q]["t"].get<double>()) shown = s["t"].get<double>();
    EXPECT_NEAR(questions[q]["t"].get<double>() - shown, 0.7, 1.5 * kFrame) << "question " << q;
  }
  EXPECT_EQ(Count(run, "sound", "Sound/AnswerGame/ok"), right);
  EXPECT_EQ(Count(run, "sound", "Sound/AnswerGame/no"), wrong);
}

// With the sound switched off the answers still play out, silently.
TEST(AnswerGame, AnswersAreSilentWithSoundOff) {
  ScratchDir dir;
  const std::string prefs = dir.Write("prefs.json", R"({"Game_SoundKey": 1, "Game_AdsEnabled": 0})");
  auto run = RunGame({"--game", "AnswerGame", "--vs", "human", "--prefs", prefs, "--exit-on", "dialog_open:GameEnd"},
                     EveryQuestion("+0.3 tap " + Button(false, 2) + "\n"));
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_GE(run.All("game_event", "answer").size(), 10u);
  EXPECT_EQ(Count(run, "sound", "Sound/AnswerGame/ok") + Count(run, "sound", "Sound/AnswerGame/no"), 0);
}

// Alone against the computer: blue answers every question after the thinking time of its
// difficulty. Forty seconds show several questions at every level.
TEST(AnswerGame, ComputerThinksAndAnswersByDifficulty) {
  struct Level {
    const char* name;
    double minTime, maxTime;
  };
  const Level levels[] = {{"easy", 4, 6}, {"normal", 3, 5}, {"hard", 2, 4}};
  for (const Level& level : levels) {
    auto run = RunGame({"--game", "AnswerGame", "--vs", "ai", "--difficulty", level.name, "--max-seconds", "40"});
    ASSERT_EQ(run.exitCode, 3) << level.name;
    auto questions = run.All("game_event", "question");
    auto answers = run.All("game_event", "answer");
    ASSERT_GE(answers.size(), 4u) << level.name;
    ASSERT_GE(questions.size(), answers.size()) << level.name;
    for (size_t q = 0; q < answers.size(); ++q) {
      const std::string value = answers[q]["value"];
      EXPECT_EQ(value.rfind("blue_", 0), 0u) << level.name;
      const double thought = answers[q]["t"].get<double>() - questions[q]["t"].get<double>();
      EXPECT_GE(thought, level.minTime - kFrame) << level.name << " question " << q;
      EXPECT_LE(thought, level.maxTime + 1.5 * kFrame) << level.name << " question " << q;
    }
  }
}

TEST(AnswerGame, MonkeyGamesEndWithOneWinner) {
  for (const char* vs : {"ai", "human"}) {
    for (const char* seed : {"1", "2", "3"}) {
      auto run = RunGame({"--game", "AnswerGame", "--vs", vs, "--difficulty", "hard", "--monkey", seed, "--exit-on",
                          "dialog_open:GameEnd"});
      ASSERT_EQ(run.exitCode, 0) << vs << " " << seed;
      auto end = run.All("game_end");
      ASSERT_EQ(end.size(), 1u) << vs << " " << seed;
      const std::string red = run.LastScore("red"), blue = run.LastScore("blue");
      EXPECT_TRUE(red == "10" || blue == "10") << vs << " " << seed << ": " << red << " : " << blue;
      EXPECT_EQ(end[0]["red_win"].get<bool>(), red == "10") << vs << " " << seed;
    }
  }
}

}  // namespace
