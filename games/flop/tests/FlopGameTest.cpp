#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::RunGame;
using testing_support::ScratchDir;

constexpr double kFrame = 1.0 / 60;
const char* kFlip = "Sound/FlopGame/flip";
const char* kSuccess = "Sound/FlopGame/success";
const char* kRemove = "Sound/FlopGame/remove";

std::vector<std::string> Args(std::vector<std::string> extra) {
  std::vector<std::string> a = {"--game", "FlopGame", "--seed", "5"};
  a.insert(a.end(), extra.begin(), extra.end());
  return a;
}

// The dealt card types in deal order, as the game reports them.
std::vector<std::string> Deal(const GameRun& run) {
  std::vector<std::string> types;
  auto deal = run.First("game_event", "deal");
  if (deal.is_null()) return types;
  std::stringstream in(deal["value"].get<std::string>());
  for (std::string t; std::getline(in, t, ',');) types.push_back(t);
  return types;
}

std::vector<std::string> DealFor(const std::vector<std::string>& args) {
  auto full = args;
  full.insert(full.end(), {"--exit-on", "dialog_open:GameStartAni", "--max-seconds", "5"});
  return Deal(RunGame(full));
}

// The deal positions of each pair, in the order of the pictures' first appearance.
std::vector<std::pair<int, int>> Pairs(const std::vector<std::string>& deal) {
  std::vector<std::pair<int, int>> pairs;
  std::map<std::string, size_t> first;
  for (int i = 0; i < int(deal.size()); ++i) {
    auto [it, fresh] = first.emplace(deal[size_t(i)], pairs.size());
    if (fresh) pairs.push_back({i, -1});
    else pairs[it->second].second = i;
  }
  return pairs;
}

// One turn: two cards (after the last turn's cards have settled), then the next turn start.
// A third card, when given, is tapped while the two are still face up.
std::string Turn(int a, int b, int third = -1) {
  std::string s = "+0.5 tap @Card_" + std::to_string(a) + "\n+0.2 tap @Card_" + std::to_string(b) + "\n";
  if (third >= 0) s += "+0.2 tap @Card_" + std::to_string(third) + "\n";
  return s + "0 wait game_event:turn\n";
}

double T(const nlohmann::json& j) { return j["t"].get<double>(); }

std::vector<double> Times(const std::vector<nlohmann::json>& events) {
  std::vector<double> t;
  for (auto& e : events) t.push_back(T(e));
  return t;
}

std::vector<std::string> Shown(const GameRun& run, const std::string& side) {
  std::vector<std::string> s;
  for (auto& e : run.All("score", side)) s.push_back(e["text"]);
  return s;
}

// Two people on 14 cards: red finds four pairs, misses, and blue finds the last three.
TEST(FlopGame, TwoPeopleSplitSevenPairsFourToThreeAndRedWins) {
  const auto args = Args({"--vs", "human"});
  const auto deal = DealFor(args);
  ASSERT_EQ(deal.size(), 14u);
  const auto pairs = Pairs(deal);
  ASSERT_EQ(pairs.size(), 7u);

  // During the countdown a pair is tapped: nothing turns and nothing scores.
  std::string s = "0.8 tap @Card_" + std::to_string(pairs[0].first) + "\n+0.1 tap @Card_" +
                  std::to_string(pairs[0].second) + "\n0 wait play_start\n";
  for (int p = 0; p < 4; ++p) s += Turn(pairs[size_t(p)].first, pairs[size_t(p)].second);
  s += Turn(pairs[4].first, pairs[5].first, pairs[6].first);  // red misses; the third card is ignored
  s += Turn(pairs[4].first, pairs[4].second) + Turn(pairs[5].first, pairs[5].second) +
       Turn(pairs[6].first, pairs[6].second);
  auto run = RunGame(Args({"--vs", "human", "--exit-on", "dialog_open:GameEnd", "--max-seconds", "120"}), s);
  ASSERT_EQ(run.exitCode, 0);

  EXPECT_EQ(Shown(run, "red"), (std::vector<std::string>{"0", "01", "02", "03", "04"}));
  EXPECT_EQ(Shown(run, "blue"), (std::vector<std::string>{"0", "01", "02", "03"}));
  ASSERT_EQ(run.All("game_end").size(), 1u);
  EXPECT_TRUE(run.First("game_end")["red_win"].get<bool>());
  EXPECT_NEAR(T(run.First("dialog_open", "GameEnd")) - T(run.First("game_end")), 0.7, 1.5 * kFrame);

  const double start = T(run.First("play_start"));
  const auto flips = Times(run.All("sound", kFlip));
  ASSERT_EQ(flips.size(), 16u);  // 7 pairs + the miss; nothing from the countdown or the third card
  EXPECT_GT(flips.front(), start);

  // A pair: success 0.8 s after the second card turned, remove 1 s later, the point 1 s after.
  const auto success = Times(run.All("sound", kSuccess));
  const auto remove = Times(run.All("sound", kRemove));
  ASSERT_EQ(success.size(), 7u);
  ASSERT_EQ(remove.size(), 7u);
  EXPECT_NEAR(success[0] - flips[1], 0.8, 1.5 * kFrame);
  EXPECT_NEAR(remove[0] - success[0], 1.0, 1.5 * kFrame);
  EXPECT_NEAR(T(run.All("score", "red")[1]) - remove[0], 1.0, 1.5 * kFrame);

  // The miss turns back 0.8 s after its second card and hands the turn to blue.
  auto miss = run.First("game_event", "miss");
  ASSERT_FALSE(miss.is_null());
  EXPECT_EQ(miss["value"], "red");
  EXPECT_NEAR(T(miss) - flips[9], 0.8, 1.5 * kFrame);

  // The last pair ends the game at the next turn start, straight after its point.
  EXPECT_NEAR(T(run.First("game_end")) - T(run.All("score", "blue").back()), 0, 1.5 * kFrame);
}

// Red misses on purpose; the computer's two cards turn 0.2 s and 1.2 s after blue's tint ends,
// and red's taps in the computer's turn do nothing.
TEST(FlopGame, ComputerTurnsItsCardsOnTimeAndRedWaits) {
  const auto args = Args({"--vs", "ai", "--difficulty", "easy"});
  const auto pairs = Pairs(DealFor(args));
  ASSERT_EQ(pairs.size(), 7u);
  std::string s = "0 wait play_start\n" + Turn(pairs[0].first, pairs[1].first);
  // Between the computer's two cards: only the turn keeps red out.
  s += "+1.5 tap @Card_" + std::to_string(pairs[2].first) + "\n+0.2 tap @Card_" + std::to_string(pairs[3].first) + "\n";
  auto full = args;
  full.insert(full.end(), {"--max-seconds", "16"});
  auto run = RunGame(full, s);

  auto blueTurn = run.First("game_event", "turn");
  for (auto& e : run.All("game_event", "turn"))
    if (e["value"] == "blue") { blueTurn = e; break; }
  ASSERT_EQ(blueTurn["value"], "blue");
  std::vector<double> blueFlips;
  for (double t : Times(run.All("sound", kFlip)))
    if (t > T(blueTurn) && t < T(blueTurn) + 2.5) blueFlips.push_back(t);
  ASSERT_EQ(blueFlips.size(), 2u);
  EXPECT_NEAR(blueFlips[0] - T(blueTurn), 1.2, 1.5 * kFrame);
  EXPECT_NEAR(blueFlips[1] - T(blueTurn), 2.2, 1.5 * kFrame);
  EXPECT_EQ(Shown(run, "red"), (std::vector<std::string>{"0"}));
}

// The flip, the pair's chime and its whoosh all follow the sound switch.
TEST(FlopGame, SoundSwitchedOffSilencesEveryCardSound) {
  ScratchDir dir;
  // Ads stay off, as in every scripted run: a house ad would take the taps meant for the cards.
  const auto prefs = dir.Write("prefs.json", R"({"Game_SoundKey": 1, "Game_AdsEnabled": 0})");
  const auto args = Args({"--vs", "human", "--prefs", prefs});
  const auto pairs = Pairs(DealFor(args));
  ASSERT_FALSE(pairs.empty());
  auto full = args;
  full.insert(full.end(), {"--max-seconds", "12"});
  auto run = RunGame(full, "0 wait play_start\n" + Turn(pairs[0].first, pairs[0].second));
  EXPECT_EQ(Shown(run, "red").back(), "01");  // the pair was found...
  for (const char* clip : {kFlip, kSuccess, kRemove}) EXPECT_TRUE(run.All("sound", clip).empty()) << clip;
}

// Whole games under random input end once, with the deal of their difficulty shared out
// between the two sides and the winner the side with more pairs. The runs are separate
// processes, so they go side by side.
TEST(FlopGame, MonkeyGamesEndWithAWinner) {
  struct Case {
    std::vector<std::string> args;
    const char* seed;
    size_t cards;
  };
  const std::vector<Case> cases = {
      {{"--vs", "ai", "--difficulty", "hard"}, "3", 30},
      {{"--vs", "ai", "--difficulty", "hard"}, "8", 30},
      {{"--vs", "ai", "--difficulty", "normal"}, "3", 22},
      {{"--vs", "human"}, "3", 14},
      {{"--vs", "human"}, "8", 14},
  };
  std::vector<std::vector<std::string>> args;
  for (const auto& c : cases) {
    args.push_back({"--game", "FlopGame", "--seed", c.seed, "--monkey", c.seed, "--exit-on", "dialog_open:GameEnd",
                    "--max-seconds", "600"});
    args.back().insert(args.back().end(), c.args.begin(), c.args.end());
  }
  const std::vector<GameRun> runs = testing_support::RunGamesSideBySide(args);
  for (size_t k = 0; k < cases.size(); ++k) {
    const auto& c = cases[k];
    const GameRun& run = runs[k];
    const std::string what = c.args.back() + " seed " + c.seed;
    ASSERT_EQ(run.exitCode, 0) << what;
    EXPECT_EQ(Deal(run).size(), c.cards) << what;
    ASSERT_EQ(run.All("game_end").size(), 1u) << what;
    const int red = std::stoi(run.LastScore("red")), blue = std::stoi(run.LastScore("blue"));
    EXPECT_EQ(size_t(red + blue), c.cards / 2) << what;
    EXPECT_EQ(run.First("game_end")["red_win"].get<bool>(), red >= blue) << what;
  }
}

}  // namespace
