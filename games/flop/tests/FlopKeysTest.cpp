#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "games/flop/FlopCardBoxMg.h"
#include "games/flop/FlopGameMg.h"
#include "games/flop/FlopTuning.h"
#include "tests/fixtures/InProcessGame.h"

namespace FlopGame {
namespace {
using testing_support::InProcessGame;

constexpr const char* kFlip = "Sound/FlopGame/flip";

// The card table played at one keyboard: each side walks its cursor to a card and turns it.
class KeyTable : public InProcessGame {
 public:
  explicit KeyTable(bool vsHuman = true, float frame = kFrame) : InProcessGame("FlopGame", vsHuman, 0, frame) {}

  FlopGameMg& Mg() { return *Game<FlopGameMg>(); }
  dp::KeyCursor& Cursor(bool red) { return red ? *Mg().cursors.red : *Mg().cursors.blue; }
  bool Shown(bool red) { return Cursor(red).node()->activeSelf(); }
  bool OnTable(int card) { return Mg().flopCardBoxMgList[size_t(card)].onTable; }
  eng::Vec2 Place(int card) { return FlopGameMg::CardPlace(card, Mg().cardNum); }
  EFlopCardState State(int card) { return Mg().flopCardBoxMgList[size_t(card)].box->cardState; }
  bool TurnBegins(bool red) {
    return HostPlaying() && !Mg().HasEnded() && Mg().isRed == red && Mg().flopCardList.empty();
  }

  /// The deal positions of each pair, in the order of the pictures' first appearance.
  std::vector<std::pair<int, int>> Pairs() {
    std::vector<std::pair<int, int>> pairs;
    std::map<EFlopCardType, size_t> first;
    for (int i = 0; i < Mg().cardNum; ++i) {
      auto [it, fresh] = first.emplace(Mg().cardTypeList[size_t(i)], pairs.size());
      if (fresh) pairs.push_back({i, -1});
      else pairs[it->second].second = i;
    }
    return pairs;
  }

  /// Walks the side's cursor to the card by the fewest direction keys (every card on the
  /// table must be reachable from every other).
  void WalkTo(bool red, int card) {
    const dp::SideKeys& keys = FlopKeys.For(red);
    if (!Cursor(red).used()) Key(keys.up);
    const std::vector<const char*> path = KeysBetween(keys, Cursor(red).spot(), card);
    for (const char* k : path) Key(k);
    ASSERT_EQ(Cursor(red).spot(), card) << "after " << path.size() << " steps";
  }
  std::vector<const char*> KeysBetween(const dp::SideKeys& keys, int from, int to) {
    std::vector<dp::CursorSpot> spots;
    for (int i = 0; i < Mg().cardNum; ++i) spots.push_back({Place(i), 0, OnTable(i)});
    const struct {
      const char* key;
      int dx, dy;
    } steps[] = {{keys.up, 0, 1}, {keys.down, 0, -1}, {keys.left, -1, 0}, {keys.right, 1, 0}};
    std::map<int, std::pair<int, const char*>> came{{from, {from, nullptr}}};
    std::deque<int> open{from};
    while (!open.empty() && !came.count(to)) {
      const int at = open.front();
      open.pop_front();
      for (const auto& st : steps) {
        const int next = dp::KeyCursor::Step(spots, at, st.dx, st.dy);
        if (came.emplace(next, std::make_pair(at, st.key)).second) open.push_back(next);
      }
    }
    std::vector<const char*> path;
    for (int at = to; came.count(to) && at != from; at = came[at].first) path.insert(path.begin(), came[at].second);
    return path;
  }
  /// The side's turn: its cursor turns the two cards, and a third one when given, by keys.
  void Turn(bool red, int a, int b, int third = -1) {
    ASSERT_TRUE(RunUntil([&] { return TurnBegins(red); }, 6));
    Run(0.5f);  // cards turned back at the end of the last turn settle first
    for (int card : {a, b, third}) {
      if (card < 0) continue;
      WalkTo(red, card);
      if (::testing::Test::HasFatalFailure()) return;
      Key(FlopKeys.For(red).action);
    }
  }
};

// Two people find every pair by keys alone, at 60 and at 20 frames a second: red four in a
// row, then a miss (with a third card pressed during the resolution, which stays down), and
// blue the last three. Red wins 4 : 3; only the mover's cursor shows.
TEST(FlopKeys, PairsAreFoundByKeysToTheEnd) {
  for (float frame : {1.f / 60, 1.f / 20}) {
    SCOPED_TRACE(frame);
    KeyTable game(true, frame);
    ASSERT_TRUE(game.UntilPlay());
    const auto pairs = game.Pairs();
    ASSERT_EQ(pairs.size(), 7u);
    for (int p = 0; p < 4; ++p) {
      game.Turn(true, pairs[size_t(p)].first, pairs[size_t(p)].second);
      ASSERT_FALSE(::testing::Test::HasFatalFailure());
      EXPECT_FALSE(game.Shown(false));
    }
    game.Turn(true, pairs[4].first, pairs[5].first, pairs[6].first);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(game.State(pairs[6].first), EFlopCardState::Idle);
    for (int p = 4; p < 7; ++p) {
      game.Turn(false, pairs[size_t(p)].first, pairs[size_t(p)].second);
      ASSERT_FALSE(::testing::Test::HasFatalFailure());
      EXPECT_FALSE(game.Shown(true));
    }
    ASSERT_TRUE(game.RunUntil([&] { return !game.All("game_end").empty(); }, 5));
    EXPECT_TRUE(game.All("game_end").front()["red_win"].get<bool>());
    EXPECT_EQ(game.Score(true), "04");
    EXPECT_EQ(game.Score(false), "03");
    EXPECT_EQ(game.All("sound", "clip", kFlip).size(), 16u);
  }
}

// Before play nothing shows; in red's turn blue's keys do nothing; the first press only shows
// the cursor, on the card nearest the middle; at the table's edge a step stays; a press inside
// one frame turns a card; and a cursor on a pair that leaves moves to a card still there.
TEST(FlopKeys, KeysActOnlyForTheMoverAndOnlyWhereATapWould) {
  KeyTable game;
  ASSERT_TRUE(game.RunUntil([&] { return game.Game<FlopGameMg>() != nullptr; }, 3));
  ASSERT_FALSE(game.HostPlaying());
  for (const char* k : {"w", "space", "up", "return"}) game.Key(k);
  EXPECT_FALSE(game.Cursor(true).used());
  EXPECT_FALSE(game.Cursor(false).used());
  ASSERT_TRUE(game.RunUntil([&] { return game.TurnBegins(true); }, 6));

  for (const char* k : {"up", "return", "left", "return"}) game.Key(k);
  EXPECT_FALSE(game.Shown(false));
  EXPECT_TRUE(game.All("sound", "clip", kFlip).empty());

  game.Key("space");
  ASSERT_TRUE(game.Shown(true));
  EXPECT_TRUE(game.All("sound", "clip", kFlip).empty());
  const int middle = game.Cursor(true).spot();
  EXPECT_EQ(middle, 2);  // the card nearest the middle of the 14 (the upper row's third)
  EXPECT_EQ(game.Cursor(true).node()->localPosition(), game.Place(middle));

  for (int i = 0; i < 5; ++i) game.Key("d");
  const int edge = game.Cursor(true).spot();
  EXPECT_EQ(edge, 3);  // the upper row's last card: a row further right lies lower
  const auto pairs = game.Pairs();
  auto partner = [&](int card) {
    for (auto [a, b] : pairs)
      if (a == card || b == card) return a == card ? b : a;
    return -1;
  };
  game.QuickKey("space");
  EXPECT_EQ(game.State(edge), EFlopCardState::Play);
  game.WalkTo(true, partner(edge));
  game.Key("space");
  ASSERT_TRUE(game.RunUntil([&] { return !game.OnTable(edge); }, 2));
  game.Frame();
  EXPECT_TRUE(game.OnTable(game.Cursor(true).spot()));
  EXPECT_TRUE(game.Shown(true));
}

// Against the computer blue's keys never act, and red's keys wait through the computer's
// turn: red's cursor neither shows nor moves, and only the computer turns cards.
TEST(FlopKeys, OnlyRedsKeysActAgainstTheComputer) {
  KeyTable game(false);
  ASSERT_TRUE(game.UntilPlay());
  const auto pairs = game.Pairs();
  game.Turn(true, pairs[0].first, pairs[1].first);  // a miss hands the turn over
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  ASSERT_TRUE(game.RunUntil([&] { return !game.Mg().isRed; }, 3));
  const int redAt = game.Cursor(true).spot();
  const size_t flipsBefore = game.All("sound", "clip", kFlip).size();
  for (int i = 0; i < 400 && !game.Mg().isRed; ++i) {
    game.Key(i % 2 ? "return" : "left");
    if (game.Mg().isRed) break;  // red's turn has come
    game.Key(i % 2 ? "space" : "a");
    if (game.Mg().isRed) break;
    EXPECT_FALSE(game.Shown(true));
    EXPECT_EQ(game.Cursor(true).spot(), redAt);
    EXPECT_FALSE(game.Cursor(false).used());
  }
  EXPECT_TRUE(game.Mg().isRed);  // the computer's turn ended on its own
  EXPECT_EQ(game.All("sound", "clip", kFlip).size() - flipsBefore, 2 * game.All("game_event", "name", "turn").size() - 4);
}

// Random presses of both sides' keys over many seeds, at 20 frames a second: at most one
// cursor shows, always the mover's and always on a card still on the table, and the game
// plays to its end.
TEST(FlopKeys, RandomKeysOverManySeedsKeepTheCursorsSound) {
  const char* keys[] = {"w", "a", "s", "d", "space", "up", "down", "left", "right", "return"};
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    KeyTable game(true, 1.f / 20);
    ASSERT_TRUE(game.UntilPlay());
    std::mt19937 random(seed);
    for (int f = 0; f < 20 * 400 && game.All("game_end").empty(); ++f) {
      if (random() % 2) game.engine.input().QueueKey(keys[random() % 10], true);
      if (random() % 2) game.engine.input().QueueKey(keys[random() % 10], false);
      game.Frame();
      for (bool red : {true, false}) {
        if (!game.Shown(red)) continue;
        ASSERT_EQ(game.Mg().isRed, red);
        ASSERT_TRUE(game.OnTable(game.Cursor(red).spot()));
      }
    }
    EXPECT_EQ(game.All("game_end").size(), 1u);
  }
}

}  // namespace
}  // namespace FlopGame
