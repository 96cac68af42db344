#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::RunGame;
using testing_support::ScratchDir;

constexpr double kFrame = 1.0 / 60;
constexpr const char* kRedKey = "space";
constexpr const char* kBlueKey = "return";

// Input scripts, one bout at a time. A bout's hands are at rest 0.5 s after it is set up.
class Script {
 public:
  Script() { s_ = "0 wait play_start\n"; }
  /// Waits for the next bout's set-up (the first bout is set up before play starts).
  Script& NextBout() {
    if (bouts_++ > 0 && !begun_) s_ += "0 wait game_event:bout_start\n";
    begun_ = false;
    lead_ = 0.6;
    return *this;
  }
  /// The attacker slaps; the defender presses `dodge` seconds after it (before it when
  /// negative). Presses go through keys, or through the buttons with `taps`.
  Script& Slap(bool redAttacks, double dodge, bool taps = false) {
    NextBout();
    const std::string attacker = Press(redAttacks, taps), defender = Press(!redAttacks, taps);
    // A dodge over before the slap ends the bout, so the next one is already set up when the
    // late slap comes.
    begun_ = dodge < -0.75;
    if (dodge < 0) s_ += Lead() + defender + "\n+" + std::to_string(-dodge) + " " + attacker + "\n";
    else s_ += Lead() + attacker + "\n+" + std::to_string(dodge) + " " + defender + "\n";
    return *this;
  }
  Script& Unopposed(bool redAttacks) {
    NextBout();
    s_ += Lead() + Press(redAttacks, false) + "\n";
    return *this;
  }
  const std::string& text() const { return s_; }

 private:
  static std::string Press(bool red, bool taps) {
    if (taps) return red ? "tap @RedClicker" : "tap @BlueClicker";
    return std::string("key ") + (red ? kRedKey : kBlueKey);
  }
  // The first press of a bout waits for the hands to come to rest.
  std::string Lead() {
    std::string t = "+" + std::to_string(lead_) + " ";
    lead_ = 0;
    return t;
  }
  std::string s_;
  int bouts_ = 0;
  bool begun_ = false;
  double lead_ = 0;
};

// The outcome of every bout, "hit red" meaning red's slap landed.
std::vector<std::string> Outcomes(const GameRun& run) {
  std::vector<std::string> out;
  for (auto& e : run.All("game_event")) {
    std::string name = e.value("name", "");
    if (name == "hit" || name == "miss" || name == "flinch") out.push_back(name + " " + e.value("value", ""));
  }
  return out;
}

std::vector<std::string> Shown(const GameRun& run, const char* side) {
  std::vector<std::string> out;
  for (auto& s : run.All("score", side)) out.push_back(s.value("text", ""));
  return out;
}

double Time(const nlohmann::json& e) { return e["t"].get<double>(); }

// Two people. Whether a slap lands is decided by where the dodging hand is at impact, 0.5 s
// into the slap: out (≥ 260 from the centre line) only for a dodge begun up to about 0.4 s
// after the slap began, and back again for one begun well before it. A dodge begun before
// the slap that ends before it began is a flinch and gives the attacker the point.
TEST(ClapHandsGame, DodgeTimingDecidesEachBout) {
  Script script;
  script.Slap(false, 0.05)          // blue slaps, red gets away: roles swap
      .Slap(true, 0.38)             // the latest dodge that still gets away
      .Slap(false, 0.1)
      .Slap(true, 0.42, true)       // a little too late: red 1
      .Slap(true, 0.6, true)        // after the impact: red 2
      .Slap(true, -0.3)             // before the slap, but back in time to be hit: red 3
      .Slap(true, -0.8)             // the dodge is over before the slap: a flinch, red 4;
                                    // red's late press falls in the next set-up and is ignored
      .Unopposed(true);             // red 5
  auto run = RunGame({"--game", "ClapHandsGame", "--vs", "human", "--exit-on", "dialog_open:GameEnd"}, script.text());
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(Outcomes(run), (std::vector<std::string>{"miss blue", "miss red", "miss blue", "hit red", "hit red",
                                                     "hit red", "flinch red", "hit red"}));
  EXPECT_EQ(Shown(run, "red"), (std::vector<std::string>{"0", "01", "02", "03", "04", "05"}));
  EXPECT_EQ(Shown(run, "blue"), (std::vector<std::string>{"0"}));

  // A flinch scores when the dodge ends, 0.75 s after it began, and red attacks again.
  auto dodges = run.All("game_event", "dodge");
  auto flinch = run.First("game_event", "flinch");
  ASSERT_EQ(dodges.size(), 7u);
  EXPECT_NEAR(Time(flinch) - Time(dodges[6]), 0.75, 1.5 * kFrame);
  auto bouts = run.All("game_event", "bout_start");
  ASSERT_EQ(bouts.size(), 8u);
  EXPECT_EQ(bouts.back()["value"], "red");
  EXPECT_EQ(run.All("game_event", "slap").size(), 7u);  // the press after the flinch did nothing

  // The game ends once, red the winner, and no bout follows.
  ASSERT_EQ(run.All("game_end").size(), 1u);
  EXPECT_TRUE(run.First("game_end")["red_win"].get<bool>());
  EXPECT_LT(Time(bouts.back()), Time(run.First("game_event", "game_over")));
  EXPECT_EQ(run.All("sound", "Sound/ClapHandsGame/pia").size(), 4u);
  EXPECT_EQ(run.All("sound", "Sound/ClapHandsGame/pia_null").size(), 3u);
  EXPECT_EQ(run.All("sound", "Sound/ClapHandsGame/dodge").size(), 7u);
}

// The computer plays blue and slaps first. During the countdown no press of red's counts;
// blue's button and key never act for the computer; it slaps exactly 2 s after play starts
// on easy, and a slap that meets no dodge lands.
TEST(ClapHandsGame, ComputerWaitsForPlayAndIgnoresBluesKeys) {
  std::string script =
      "1.0 key space\n"
      "1.2 tap 562 143\n"  // where red's button will be
      "0 wait play_start\n"
      "+0.7 key return\n"
      "+0.1 tap 562 2293\n";  // where blue's button would be
  auto run = RunGame({"--game", "ClapHandsGame", "--vs", "ai", "--difficulty", "easy", "--exit-on",
                      "game_event:hit"},
                     script);
  ASSERT_EQ(run.exitCode, 0);
  auto start = run.First("play_start");
  auto slap = run.First("game_event", "slap");
  ASSERT_FALSE(start.is_null());
  ASSERT_FALSE(slap.is_null());
  EXPECT_TRUE(run.All("game_event", "dodge").empty());
  EXPECT_EQ(slap["value"], "blue");
  EXPECT_NEAR(Time(slap) - Time(start), 2.0, 1.5 * kFrame);
  EXPECT_EQ(Outcomes(run), (std::vector<std::string>{"hit blue"}));
  EXPECT_EQ(run.LastScore("blue"), "01");
  EXPECT_EQ(run.LastScore("red"), "0");
}

// Red gets away from the computer's first slap and then presses as soon as each bout is
// ready: a slap while red attacks, a flinch once the computer has the attack back. The
// computer dodges only in answer to red's slap, within the table's delays.
TEST(ClapHandsGame, ComputerDodgesOnlyAfterRedsSlap) {
  std::string script = "0 wait game_event:slap\n+0.05 key space\n";
  for (int i = 0; i < 12; ++i) script += "0 wait game_event:bout_start\n+0.6 key space\n";
  auto run = RunGame({"--game", "ClapHandsGame", "--vs", "ai", "--difficulty", "hard", "--exit-on",
                      "dialog_open:GameEnd"},
                     script);
  ASSERT_EQ(run.exitCode, 0);
  double lastRedSlap = -1;
  int dodges = 0;
  for (auto& e : run.All("game_event")) {
    if (e["name"] == "slap" && e["value"] == "red") lastRedSlap = Time(e);
    if (e["name"] != "dodge" || e["value"] != "blue") continue;
    ++dodges;
    ASSERT_GE(lastRedSlap, 0);
    EXPECT_GE(Time(e) - lastRedSlap, 0);
    EXPECT_LE(Time(e) - lastRedSlap, 0.6 + 1.5 * kFrame);
  }
  EXPECT_GT(dodges, 0);
  EXPECT_EQ(run.All("game_end").size(), 1u);
}

TEST(ClapHandsGame, SilentWithSoundSwitchedOff) {
  ScratchDir dir;
  std::string prefs = dir.Write("prefs.json", R"({"Game_SoundKey": 1, "Game_AdsEnabled": 0})");
  Script script;
  script.Slap(false, 0.05).Slap(true, 0.6).Slap(true, -0.8);  // a miss, a hit and a flinch
  auto run = RunGame({"--game", "ClapHandsGame", "--vs", "human", "--prefs", prefs, "--exit-on",
                      "game_event:flinch"},
                     script.text());
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(Outcomes(run), (std::vector<std::string>{"miss blue", "hit red", "flinch red"}));
  for (auto& s : run.All("sound")) EXPECT_EQ(s.value("clip", "").rfind("Sound/ClapHandsGame/", 0), std::string::npos) << s;
}

// Random play ends with one winner, the side that reached five.
TEST(ClapHandsGame, MonkeyRunsEndWithAWinner) {
  for (const char* vs : {"ai", "human"})
    for (const char* seed : {"2", "5", "9"}) {
      std::vector<std::string> args{"--game", "ClapHandsGame", "--vs", vs, "--monkey", seed, "--exit-on",
                                    "dialog_open:GameEnd"};
      if (std::string(vs) == "ai") args.insert(args.end(), {"--difficulty", "hard"});
      auto run = RunGame(args);
      ASSERT_EQ(testing_support::OneEnd(run), "") << vs << " " << seed;
      const bool redWin = run.First("game_end")["red_win"].get<bool>();
      EXPECT_EQ(run.LastScore(redWin ? "red" : "blue"), "05") << vs << " " << seed;
      EXPECT_NE(run.LastScore(redWin ? "blue" : "red"), "05") << vs << " " << seed;
    }
}

}  // namespace
