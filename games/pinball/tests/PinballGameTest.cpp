#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/fixtures/RunGame.h"

namespace {
using nlohmann::json;
using testing_support::GameRun;
using testing_support::RunGame;

constexpr const char* kGame = "PinballGame";
// Where the barrels turn, in screen points: the field is centred and drawn at 0.84.
constexpr double kRedPivotY = 1218 - 1042 * 0.84, kBluePivotY = 1218 + 1042 * 0.84, kPivotX = 562.5;

std::vector<json> PinballEvents(const GameRun& run) {
  std::vector<json> out;
  for (const auto& e : run.All("game_event"))
    if (e.value("game", "") == kGame) out.push_back(e);
  return out;
}

// Both sides' rows, as built: the same numbers in the same columns, mirrored across the middle.
int CheckLayout(const GameRun& run) {
  const auto layouts = run.All("game_event", "layout");
  EXPECT_EQ(layouts.size(), 2u);
  if (layouts.size() != 2) return 0;
  const json& red = layouts[0]["value"] == "red" ? layouts[0] : layouts[1];
  const json& blue = layouts[0]["value"] == "red" ? layouts[1] : layouts[0];
  EXPECT_EQ(red["balls"], blue["balls"]);
  EXPECT_GE(red["balls"].get<int>(), 18);
  EXPECT_LE(red["balls"].get<int>(), 24);
  EXPECT_EQ(red["rows"].size(), 5u);
  EXPECT_EQ(blue["rows"].size(), 5u);
  int total = 0;
  for (size_t i = 0; i < red["rows"].size() && i < blue["rows"].size(); ++i) {
    const json& r = red["rows"][i];
    const json& b = blue["rows"][i];
    EXPECT_EQ(r["index"], b["index"]);
    EXPECT_DOUBLE_EQ(r["y"].get<double>(), -b["y"].get<double>());
    EXPECT_DOUBLE_EQ(b["y"].get<double>(), 119.0 * b["index"].get<int>() + 296);
    auto sorted = [](json list) {
      std::vector<std::pair<double, int>> v;
      for (auto& e : list) v.push_back({e[0].get<double>(), e[1].get<int>()});
      std::sort(v.begin(), v.end());
      return v;
    };
    EXPECT_EQ(sorted(r["boxes"]), sorted(b["boxes"])) << "row " << i;
    EXPECT_EQ(sorted(r["add"]), sorted(b["add"])) << "row " << i;
    const size_t all = r["boxes"].size() + r["add"].size();
    EXPECT_GE(all, 5u);
    EXPECT_LE(all, 8u);
    if (!r["add"].empty()) {
      EXPECT_GE(r["index"].get<int>(), 2);
    }
    total += int(r["boxes"].size());
  }
  EXPECT_EQ(red["boxes"].get<int>(), total);
  return red["balls"].get<int>();
}

struct Summary {
  int turns = 0;
  int timeEnds = 0;
  std::string lastSide;      ///< the side of the turn in play at the end
  bool redFinished = false;
  bool turnAfterRedFinish = false;
  json lastEvent;            ///< the last pinball event of the run
  std::map<std::string, int> removed;
};

// Walks the events in order: the turns alternate from red, each with the bout's balls plus the
// extra balls the side won in its previous turn, and passes only when all of them have ended.
Summary CheckTurns(const GameRun& run, int bulletNum) {
  Summary s;
  std::map<std::string, int> pending;
  int balls = 0, ended = 0;
  for (const json& e : PinballEvents(run)) {
    const std::string name = e["name"];
    const std::string side = e.value("value", "");
    s.lastEvent = e;
    if (name == "turn") {
      if (s.turns > 0) {
        EXPECT_EQ(ended, balls) << "the turn passed with balls still in play, t " << e["t"];
        EXPECT_NE(side, s.lastSide);
      } else {
        EXPECT_EQ(side, "red");
      }
      EXPECT_EQ(e["balls"].get<int>(), bulletNum + pending[side]) << "t " << e["t"];
      EXPECT_EQ(e["extra"].get<int>(), pending[side]);
      pending[side] = 0;
      balls = e["balls"];
      ended = 0;
      s.lastSide = side;
      ++s.turns;
      if (s.redFinished) s.turnAfterRedFinish = true;
    } else if (name == "extra") {
      EXPECT_EQ(side, s.lastSide) << "only the side in play strikes";
      pending[side] += e["balls"].get<int>();
    } else if (name == "ball_end") {
      EXPECT_EQ(side, s.lastSide);
      ++ended;
      EXPECT_EQ(e["left"].get<int>(), balls - ended);
      if (e["reason"] == "time") ++s.timeEnds;
    } else if (name == "shoot") {
      EXPECT_EQ(side, s.lastSide);
      EXPECT_EQ(e["balls"].get<int>(), balls);
    } else if (name == "box_removed") {
      EXPECT_NE(side, s.lastSide) << "a side's balls pass through its own boxes";
      EXPECT_EQ(e["removed"].get<int>(), ++s.removed[side]);
    } else if (name == "red_finish") {
      EXPECT_EQ(s.lastSide, "red");
      s.redFinished = true;
    }
  }
  return s;
}

// One end, by the rules, with nothing before play started and nothing after the end.
void CheckEnd(const GameRun& run, const Summary& s) {
  const auto ends = run.All("game_end");
  ASSERT_EQ(ends.size(), 1u);
  const bool redWin = ends[0]["red_win"];
  EXPECT_EQ(run.LastScore(redWin ? "red" : "blue"), "01");
  EXPECT_EQ(run.LastScore(redWin ? "blue" : "red"), "0");
  EXPECT_EQ(run.All("score").size(), 3u) << "the two plain zeros, then the winner's point";
  EXPECT_EQ(s.lastSide, "blue") << "a bout always ends in blue's turn";
  if (redWin) {
    EXPECT_TRUE(s.turnAfterRedFinish) << "blue plays its turn after red cleared its boxes";
    EXPECT_EQ(s.lastEvent["name"], "ball_end");
    EXPECT_EQ(s.lastEvent["left"], 0);
  } else {
    EXPECT_EQ(s.lastEvent["name"], "box_removed");
    EXPECT_EQ(s.lastEvent["value"], "red");
    EXPECT_EQ(s.lastEvent["removed"], s.lastEvent["boxes"]);
  }
  // Trace order: the last event of the game comes before its end, and none follows it.
  bool after = false, started = false;
  for (const json& e : run.trace) {
    if (e["ev"] == "play_start") started = true;
    if (e["ev"] == "game_end") after = true;
    if (e["ev"] != "game_event" || e.value("game", "") != kGame) continue;
    EXPECT_FALSE(after) << "after the end: " << e.dump();
    if (e["name"] != "layout") {
      EXPECT_TRUE(started) << "before play: " << e.dump();
    }
  }
  EXPECT_FALSE(run.First("dialog_open", "GameEnd").is_null());
}

void ExpectDirection(const json& shoot, double dx, double dy, const std::string& what) {
  EXPECT_NEAR(shoot["dx"].get<double>(), dx, 0.01) << what;
  EXPECT_NEAR(shoot["dy"].get<double>(), dy, 0.01) << what;
}

void ExpectAimedAt(const json& shoot, double pivotY, double x, double y, const std::string& what) {
  const double ax = x - kPivotX, ay = y - pivotY, len = std::hypot(ax, ay);
  ExpectDirection(shoot, ax / len, ay / len, what);
}

// Four turns between two people: red fires before any aiming, blue aims from below its
// launcher, red aims with a press in blue's half, and blue turns its barrel with its keys.
TEST(PinballGame, EachSideAimsItsTurnFromAnywhereOnTheScreen) {
  const std::string script =
      "0 wait play_start\n"
      "0 wait game_event:turn\n+0.2 key space\n"
      "0 wait game_event:turn\n+0.2 down 1 700 1600\n+0.2 move 1 900 1218\n+0.2 up 1 900 1218\n"
      "0 wait game_event:turn\n+0.2 down 2 200 1500\n+0.1 up 2 200 1500\n"
      "+0.5 tap 800 800\n"  // while red fires: no second volley, no new aim
      "0 wait game_event:turn\n+0.2 keydown right\n+0.5 keyup right\n+0.1 key return\n";
  auto run = RunGame({"--game", kGame, "--vs", "human", "--seed", "4", "--max-seconds", "60"}, script);
  ASSERT_EQ(run.exitCode, 3);
  const int bulletNum = CheckLayout(run);
  const Summary s = CheckTurns(run, bulletNum);
  ASSERT_GE(s.turns, 4);

  const auto shots = run.All("game_event", "shoot");
  ASSERT_GE(shots.size(), 4u);
  ExpectDirection(shots[0], 0, 1, "straight at blue");
  ExpectAimedAt(shots[1], kBluePivotY, 900, 1218, "blue towards its finger");
  ExpectAimedAt(shots[2], kRedPivotY, 200, 1500, "red towards its finger");
  // 0.5 s of the right arrow turns blue's barrel 40 degrees towards the right of the screen.
  const double before = std::atan2(shots[1]["dy"].get<double>(), shots[1]["dx"].get<double>());
  const double after = std::atan2(shots[3]["dy"].get<double>(), shots[3]["dx"].get<double>());
  EXPECT_NEAR((after - before) * 180 / 3.14159265, 40, 2);
  for (const auto& shot : shots) EXPECT_FALSE(shot["ai"].get<bool>());

  EXPECT_TRUE(run.All("game_end").empty());
  EXPECT_EQ(run.LastScore("red"), "0");
  for (const char* clip : {"Sound/PinballGame/hit", "Sound/PinballGame/shoot"})
    EXPECT_FALSE(run.All("sound", clip).empty()) << clip;
}

// Seed 12 puts two boxes side by side in the middle of blue's nearest row, both with more
// strikes than red has balls. Fired straight, every ball meets the seam between them: both
// boxes take one strike as the contacts begin, the ball turns once and comes straight back
// through red's own rows to leave by red's end wall.
TEST(PinballGame, AStraightShotAtASeamStrikesBothBoxesOnceAndComesBack) {
  const std::string script = "0 wait play_start\n0 wait game_event:turn\n+0.2 key space\n";
  auto run = RunGame({"--game", kGame, "--vs", "human", "--seed", "12", "--max-seconds", "22"}, script);
  ASSERT_EQ(run.exitCode, 3);
  const int balls = CheckLayout(run);
  const json blue = run.All("game_event", "layout")[1];
  std::map<double, int> seam;
  for (const auto& box : blue["rows"][0]["boxes"])
    if (std::fabs(std::fabs(box[0].get<double>()) - 59.5) < 1e-3) seam[box[0].get<double>()] = box[1];
  ASSERT_EQ(seam.size(), 2u);
  for (auto [x, value] : seam) ASSERT_GT(value, balls) << "the seed no longer lays out the seam";

  std::map<double, int> strikes;
  int redEnds = 0, turns = 0;
  for (const json& e : PinballEvents(run)) {
    if (e["name"] == "turn" && ++turns == 2) break;
    if (e["name"] == "strike") {
      EXPECT_EQ(e["value"], "blue");
      EXPECT_DOUBLE_EQ(e["y"].get<double>(), 296);
      const double x = e["x"];
      ASSERT_TRUE(seam.count(x)) << "struck a box away from the seam at " << x;
      EXPECT_EQ(e["left"].get<int>(), seam[x] - ++strikes[x]);
    }
    if (e["name"] == "ball_end") {
      EXPECT_EQ(e["reason"], "wall");
      ++redEnds;
    }
  }
  EXPECT_EQ(turns, 2) << "blue's turn follows once every red ball is back";
  EXPECT_EQ(redEnds, balls);
  for (auto [x, count] : strikes) EXPECT_EQ(count, balls) << "strikes on the box at " << x;
}

// Leaving by the exit control while balls fly ends everything the game was doing.
TEST(PinballGame, LeavingMidTurnStopsEverything) {
  const std::string script = "0 wait play_start\n0 wait game_event:turn\n+0.2 key space\n+2.5 tap @ExitGo\n";
  auto run = RunGame({"--game", kGame, "--vs", "ai", "--max-seconds", "14"}, script);
  ASSERT_EQ(run.exitCode, 3);
  const auto home = run.All("dialog_open", "GameHome");
  ASSERT_FALSE(home.empty());
  const double left = home.back()["t"];
  EXPECT_FALSE(run.All("game_event", "shoot").empty());
  for (const json& e : PinballEvents(run)) EXPECT_LE(e["t"].get<double>(), left) << e.dump();
  EXPECT_TRUE(run.All("game_end").empty());
  EXPECT_EQ(run.LastScore("red"), "0");
}

// Against the computer, blue fires the moment its turn begins, within its difficulty's spread,
// whatever is pressed on blue's half meanwhile.
TEST(PinballGame, ComputerFiresAtOnceWithinItsSpread) {
  std::string script = "0 wait play_start\n";
  for (int turn = 0; turn < 3; ++turn)
    script += "0 wait game_event:turn\n+0.2 key space\n0 wait game_event:turn\n+0.1 tap 300 2000\n+0.3 down 3 900 1800\n+0.5 up 3 900 1800\n";
  for (auto [level, spread] : {std::pair{"easy", 15.0}, std::pair{"normal", 30.0}}) {
    auto run = RunGame({"--game", kGame, "--vs", "ai", "--difficulty", level, "--seed", "6", "--max-seconds", "45"}, script);
    ASSERT_EQ(run.exitCode, 3) << level;
    CheckTurns(run, CheckLayout(run));
    int blueShots = 0;
    const auto turns = run.All("game_event", "turn");
    for (const auto& shot : run.All("game_event", "shoot")) {
      if (shot["value"] != "blue") continue;
      ++blueShots;
      EXPECT_TRUE(shot["ai"].get<bool>());
      EXPECT_LE(std::fabs(shot["angle"].get<double>()), spread + 1e-3) << level;
      const bool atTurnStart = std::any_of(turns.begin(), turns.end(), [&](const json& t) { return t["f"] == shot["f"]; });
      EXPECT_TRUE(atTurnStart) << level << " fired at t " << shot["t"];
    }
    EXPECT_GE(blueShots, 2) << level;
  }
}

TEST(PinballGame, SoundSwitchSilencesEverySound) {
  testing_support::ScratchDir dir;
  const std::string prefs = dir.Write("prefs.json", R"({"Game_AdsEnabled": 0, "Game_SoundKey": 1})");
  const std::string script = "0 wait play_start\n0 wait game_event:turn\n+0.2 key space\n";
  auto run = RunGame({"--game", kGame, "--vs", "human", "--max-seconds", "16"}, script, prefs);
  ASSERT_EQ(run.exitCode, 3);
  EXPECT_FALSE(run.All("game_event", "ball_end").empty());
  EXPECT_TRUE(run.All("sound").empty());
}

// Whole bouts under random input, against the hard computer and between two people (one of
// them at 30 frames per second): each ends once, by the rules, with a winner.
TEST(PinballGame, MonkeysAlwaysFinishWithAWinnerByTheRules) {
  struct Case {
    const char* vs;
    const char* seed;
    const char* fps;
  };
  const Case cases[] = {{"ai", "3", "60"}, {"ai", "8", "60"}, {"human", "5", "30"}, {"human", "8", "60"}};
  // Whole bouts take minutes of game time: run them side by side, then read them in turn.
  std::vector<std::vector<std::string>> args;
  for (const Case& c : cases)
    args.push_back({"--game", kGame, "--vs", c.vs, "--difficulty", "hard", "--seed", c.seed, "--monkey", c.seed,
                    "--fps", c.fps, "--max-seconds", "900", "--exit-on", "dialog_open:GameEnd"});
  const std::vector<GameRun> runs = testing_support::RunGamesSideBySide(args);
  int timeEnds = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    const Case& c = cases[i];
    const GameRun& run = runs[i];
    const std::string what = std::string(c.vs) + " seed " + c.seed;
    ASSERT_EQ(run.exitCode, 0) << what;
    const Summary s = CheckTurns(run, CheckLayout(run));
    CheckEnd(run, s);
    timeEnds += s.timeEnds;
    EXPECT_FALSE(run.All("sound", "Sound/PinballGame/remove").empty()) << what;
    if (std::string(c.vs) == "ai") {
      for (const auto& shot : run.All("game_event", "shoot")) {
        if (shot["value"] == "blue") {
          EXPECT_LE(std::fabs(shot["angle"].get<double>()), 70 + 1e-3) << what;
        }
      }
    }
  }
  // Some balls bounce about without touching a box and end after 3 seconds; they count too.
  EXPECT_GT(timeEnds, 0);
}

}  // namespace
