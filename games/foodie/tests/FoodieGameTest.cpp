/*
 * Plays the game through RunGame with scripted taps, random monkey input or no input, then judges
 * it from the events the run recorded. Small helpers pull the score texts and event times out of a
 * run, and two larger ones check rules that must hold in any game: scores follow the food table,
 * and a meal is followed by a pause. Input times are relative to the line before them in the
 * script, so expected gaps are sums of those steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::RunGame;
using testing_support::ScratchDir;

// Time tolerances below are counted in these frames, because input and events land on frame steps.
constexpr double kFrame = 1.0 / 60;
constexpr const char* kRedTap = "562 300";
constexpr const char* kBlueTap = "562 2136";

double T(const nlohmann::json& e) { return e["t"].get<double>(); }

// The score texts of one side in the order they appeared, the opening "0" included.
std::vector<std::string> Shown(const GameRun& run, const std::string& side) {
  std::vector<std::string> out;
  for (auto& s : run.All("score", side)) out.push_back(s["text"]);
  return out;
}

// An empty value means no filter. An event without a value field reads as "", so it never matches
// a filter that is set.
std::vector<double> Times(const GameRun& run, const std::string& ev, const std::string& name, const std::string& value = "") {
  std::vector<double> out;
  for (auto& e : run.All(ev, name))
    if (value.empty() || e.value("value", "") == value) out.push_back(T(e));
  return out;
}

// Pads to two digits: 3 becomes "03", 12 stays "12". The opening score is a bare "0", so a score
// that returns to zero shows as "00" and can be told from it.
std::string Text2(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// Replays the eaten foods through the scoring table and checks that the shown scores, the end
// and the winner follow from them. Counts the bad meals that the floor of 0 cut short.
void ExpectScoresFollowTheTable(const GameRun& run, int* floored = nullptr) {
  int score[2] = {0, 0};
  std::vector<std::string> expected[2] = {{"0"}, {"0"}};
  for (auto& e : run.All("game_event", "food_eaten")) {
    const std::string v = e["value"];
    // Values look like "red:Safe"; whatever lacks the red prefix is counted for blue.
    const int side = v.rfind("red:", 0) == 0 ? 0 : 1;
    const std::string kind = v.substr(v.find(':') + 1);
    const int change = kind == "Boom" ? -2 : kind == "Danger" ? -1 : 1;
    // Tested before the clamp: with 1 point a Boom gives -1, which counts as floored and leaves 0.
    if (floored && score[side] + change < 0) ++*floored;
    score[side] = std::max(0, score[side] + change);
    // An unchanged text is not repeated. A bad meal at the opening "0" still adds "00" once, since
    // the two texts differ; the next one adds nothing.
    if (expected[side].back() != Text2(score[side])) expected[side].push_back(Text2(score[side]));
  }
  EXPECT_EQ(Shown(run, "red"), expected[0]);
  EXPECT_EQ(Shown(run, "blue"), expected[1]);
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_EQ(run.All("game_end").size(), 1u);
  const bool redWon = run.First("game_end")["red_win"];
  // A meal adds at most 1 point, so the winner stands at exactly 6 and cannot overshoot.
  EXPECT_EQ(score[redWon ? 0 : 1], 6);
  EXPECT_LT(score[redWon ? 1 : 0], 6);
  const double end = T(run.First("game_end"));
  // No food may be eaten once the game has ended.
  for (auto& e : run.All("game_event", "food_eaten")) EXPECT_LE(T(e), end);
}

// One side taps right after every food appears, so it eats nearly all of them.
std::string GreedyScript(const char* tap) {
  std::string s;
  // Each round waits for a food to be shown and taps 0.03 s later. The run exits at the end
  // dialog, so rounds left over do no harm.
  for (int i = 0; i < 150; ++i) s += std::string("0 wait game_event:food_shown\n+0.03 tap ") + tap + "\n";
  return s;
}

// Only one side taps, so that side must win. Bad foods and floored scores are gathered over all
// four runs and checked after the loop, because no single seed has to contain them all.
TEST(FoodieGame, GreedyFrogScoresByTheTableAndWins) {
  struct Case {
    const char* side;
    const char* seed;
  };
  const Case cases[] = {{"red", "1"}, {"red", "4"}, {"blue", "2"}, {"blue", "9"}};
  bool sawBad[2] = {false, false};
  int floored = 0;
  for (const Case& c : cases) {
    const bool red = std::string(c.side) == "red";
    auto run = RunGame({"--game", "FoodieGame", "--vs", "human", "--seed", c.seed, "--exit-on", "dialog_open:GameEnd",
                        "--max-seconds", "300"},
                       GreedyScript(red ? kRedTap : kBlueTap));
    ASSERT_EQ(run.exitCode, 0) << c.side << c.seed;
    ExpectScoresFollowTheTable(run, &floored);
    EXPECT_EQ(run.First("game_end")["red_win"].get<bool>(), red) << c.seed;
    // A bare "0" rather than "00" shows that the idle frog has not even eaten a bad food.
    EXPECT_EQ(run.LastScore(red ? "blue" : "red"), "0") << "the idle frog never scores";
    for (auto& e : run.All("game_event", "food_eaten")) {
      sawBad[0] |= e["value"].get<std::string>().ends_with(":Danger");
      sawBad[1] |= e["value"].get<std::string>().ends_with(":Boom");
    }
  }
  EXPECT_TRUE(sawBad[0] && sawBad[1]) << "the seeds should feed both kinds of bad food";
  EXPECT_GT(floored, 0) << "the seeds should feed a bad food to a frog with too few points to pay";
}

// Counted from the food, red taps at 0.05 s and blue at 0.15, 0.45, 1.15 and, by mouse, 1.75. Only
// blue's first and last count, so its shots lie 1.75 - 0.15 = 1.6 s apart, and the first reports
// an empty plate 0.5 s after it began.
TEST(FoodieGame, EarlierTongueTakesTheFoodAndTheLaterOneIsBlocked) {
  std::string s = "0 wait game_event:food_shown\n";
  s += std::string("+0.05 tap ") + kRedTap + "\n";
  s += std::string("+0.1 tap ") + kBlueTap + "\n";  // blue's shot, 0.1 s after red's
  s += std::string("+0.3 tap ") + kBlueTap + "\n";  // still shooting: ignored
  s += std::string("+0.7 tap ") + kBlueTap + "\n";  // blocked after the empty plate: ignored
  s += "+0.6 mouse down 562 2136\n+0.05 mouse up 562 2136\n";  // free again: the mouse shoots
  auto run = RunGame({"--game", "FoodieGame", "--vs", "human", "--max-seconds", "10"}, s);
  auto eaten = run.First("game_event", "food_eaten");
  ASSERT_FALSE(eaten.is_null());
  EXPECT_TRUE(eaten["value"].get<std::string>().starts_with("red:"));
  auto blueShots = Times(run, "game_event", "shot", "blue");
  ASSERT_EQ(blueShots.size(), 2u);
  EXPECT_NEAR(blueShots[1] - blueShots[0], 1.6, 1.5 * kFrame);
  auto empty = Times(run, "game_event", "empty_shot", "blue");
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_NEAR(empty[0] - blueShots[0], 0.5, 1.5 * kFrame);
  // Blue's first shot was empty, so a blue meal can only come from the second.
  for (auto& e : run.All("game_event", "food_eaten"))
    if (e["value"].get<std::string>().starts_with("blue:")) {
      EXPECT_GT(T(e), blueShots[1]);
    }
}

// Seed 4 serves a good food first. Red eats it and, happy, may shoot again at once; that shot
// finds the plate empty, and red's tap in the cool-down after it is ignored until the frog is
// idle again.
TEST(FoodieGame, AHappyFrogShootsAgainAndABlockedOneWaits) {
  std::string s = "0 wait game_event:food_shown\n";
  // The steps add up to taps at 0.05, 0.6, 1.2 and 2.2 s after the food. The third is swallowed,
  // which leaves shots 0.55 and 2.15 s after the first.
  for (const char* after : {"+0.05", "+0.55", "+0.6", "+1.0"}) s += std::string(after) + " tap " + kRedTap + "\n";
  auto run = RunGame({"--game", "FoodieGame", "--vs", "human", "--seed", "4", "--max-seconds", "12"}, s);
  auto eaten = run.First("game_event", "food_eaten");
  ASSERT_FALSE(eaten.is_null());
  ASSERT_EQ(eaten["value"], "red:Safe");
  auto shots = Times(run, "game_event", "shot", "red");
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_NEAR(shots[1] - shots[0], 0.55, 1.5 * kFrame);  // happy: free to shoot
  EXPECT_NEAR(shots[2] - shots[0], 2.15, 1.5 * kFrame);  // the tap at +1.15, in cool-down, did nothing
  auto empty = Times(run, "game_event", "empty_shot", "red");
  // Only the second shot may find the plate empty; the third must not add another.
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_NEAR(empty[0] - shots[1], 0.5, 1.5 * kFrame);
}

// Seven rounds of input, from 0.4 s to 2.5 s, try both taps and both keys before play starts. None
// may cause a shot or touch the scores.
TEST(FoodieGame, NothingMovesBeforePlayStarts) {
  std::string s;
  for (double t = 0.4; t < 2.7; t += 0.35) {
    s += std::to_string(t) + " tap " + kRedTap + "\n";
    s += "+0.02 tap " + std::string(kBlueTap) + "\n+0.02 key space\n+0.02 key return\n";
  }
  auto run = RunGame({"--game", "FoodieGame", "--vs", "human", "--max-seconds", "5"}, s);
  auto start = run.First("play_start");
  ASSERT_FALSE(start.is_null());
  EXPECT_TRUE(run.All("game_event", "shot").empty());
  EXPECT_EQ(Shown(run, "red"), std::vector<std::string>{"0"});
  EXPECT_EQ(Shown(run, "blue"), std::vector<std::string>{"0"});
  auto first = Times(run, "game_event", "food_shown");
  ASSERT_FALSE(first.empty());
  // The first food is due 0.6 to 1.2 s after the start. The tiny slack absorbs rounding, the
  // larger one the frame step.
  EXPECT_GE(first[0] - T(start), 0.6 - 1e-6);
  EXPECT_LE(first[0] - T(start), 1.2 + 1.5 * kFrame);
}

// Space shoots for red and return for blue, 0.1 s apart as in the script. Against the computer the
// same return press comes about 0.2 s after the start, before any food, so a blue shot caused by
// it would precede the first food and fail the check.
TEST(FoodieGame, EachSideHasItsKeyAndTheComputerIgnoresBluesKey) {
  const std::string keys = "0 wait play_start\n+0.1 key space\n+0.1 key return\n";
  auto people = RunGame({"--game", "FoodieGame", "--vs", "human", "--max-seconds", "4"}, keys);
  ASSERT_EQ(Times(people, "game_event", "shot", "red").size(), 1u);
  ASSERT_EQ(Times(people, "game_event", "shot", "blue").size(), 1u);
  EXPECT_NEAR(Times(people, "game_event", "shot", "blue")[0] - Times(people, "game_event", "shot", "red")[0], 0.1, 1.5 * kFrame);

  auto computer = RunGame({"--game", "FoodieGame", "--vs", "ai", "--difficulty", "hard", "--max-seconds", "4"}, keys);
  auto firstFood = Times(computer, "game_event", "food_shown");
  ASSERT_FALSE(firstFood.empty());
  for (double t : Times(computer, "game_event", "shot", "blue")) EXPECT_GT(t, firstFood[0]);
  EXPECT_EQ(Times(computer, "game_event", "shot", "red").size(), 1u);
}

// With no input nobody shoots, so the gaps between foods are purely the time a food stays on the
// plate.
TEST(FoodieGame, UntakenFoodIsReplacedInPlace) {
  auto run = RunGame({"--game", "FoodieGame", "--vs", "human", "--max-seconds", "20"});
  auto shown = Times(run, "game_event", "food_shown");
  ASSERT_GE(shown.size(), 6u);
  for (size_t i = 1; i < shown.size(); ++i) {
    EXPECT_GE(shown[i] - shown[i - 1], 1.5 - 1e-6);
    EXPECT_LE(shown[i] - shown[i - 1], 2.1 + 2.5 * kFrame);
  }
}

// After a food is eaten the plate stays empty for its whole pause: no second food routine
// slips a food in early.
void ExpectPauseAfterEveryMeal(const GameRun& run) {
  std::vector<std::pair<double, bool>> events;  // time, eaten (else shown)
  for (auto& e : run.All("game_event", "food_eaten")) events.push_back({T(e), true});
  for (auto& e : run.All("game_event", "food_shown")) events.push_back({T(e), false});
  // Meals were added first and the sort is stable, so at equal times the meal stays ahead of the
  // food. A food shown in that same instant then counts as a gap of 0 and fails.
  std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (size_t i = 1; i < events.size(); ++i)
    if (events[i - 1].second && !events[i].second) {
      EXPECT_GE(events[i].first - events[i - 1].first, 0.6 - 1e-6);
    }
}

// Random input against the computer and between two people. Each seed feeds both the monkey and
// the game, and the four clips need only be heard somewhere in the six games.
TEST(FoodieGame, MonkeyGamesEndWithOneWinner) {
  struct Case {
    const char* vs;
    const char* seed;
  };
  const Case cases[] = {{"ai", "1"}, {"ai", "2"}, {"ai", "3"}, {"human", "1"}, {"human", "2"}, {"human", "3"}};
  bool heard[4] = {false, false, false, false};
  const char* clips[] = {"foodie_sound_shoot", "foodie_sound_fun", "foodie_sound_sad", "foodie_sound_bomb"};
  for (const Case& c : cases) {
    auto run = RunGame({"--game", "FoodieGame", "--vs", c.vs, "--difficulty", "hard", "--monkey", c.seed, "--seed",
                        c.seed, "--exit-on", "dialog_open:GameEnd", "--max-seconds", "300"});
    ASSERT_EQ(run.exitCode, 0) << c.vs << " " << c.seed;
    ExpectScoresFollowTheTable(run);
    ExpectPauseAfterEveryMeal(run);
    for (int i = 0; i < 4; ++i) heard[i] |= !run.All("sound", std::string("Sound/FoodieGame/") + clips[i]).empty();
  }
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(heard[i]) << clips[i];
}

TEST(FoodieGame, SoundSwitchSilencesTheGame) {
  ScratchDir dir;
  const std::string prefs = dir.Write("prefs.json", R"({"Game_SoundKey": 1, "Game_AdsEnabled": 0})");
  auto run = RunGame({"--prefs", prefs, "--game", "FoodieGame", "--vs", "human", "--monkey", "5", "--max-seconds", "40"});
  // Shots must have happened, or the silence would prove nothing. Sounds from outside this game's
  // folder are still allowed.
  EXPECT_FALSE(run.All("game_event", "shot").empty());
  for (auto& s : run.All("sound")) EXPECT_FALSE(s["clip"].get<std::string>().starts_with("Sound/FoodieGame/")) << s.dump();
}

}  // namespace
