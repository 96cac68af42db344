#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/connection/ConnectionTuning.h"
#include "games/connection/GameController.h"
#include "games/connection/TicTacToeGameMg.h"
#include "tests/fixtures/InProcessGame.h"
#include "tests/fixtures/RunGame.h"

namespace TicTacToeGame {
namespace {
using testing_support::InProcessGame;

constexpr const char* kRedMark = "Sound/ConnectionGame/red";
constexpr const char* kBlueMark = "Sound/ConnectionGame/blue";

// Two people at one keyboard, each moving their own cursor over the board.
class KeyBoard : public InProcessGame {
 public:
  explicit KeyBoard(bool vsHuman = true, float frame = kFrame) : InProcessGame("ConnectionGame", vsHuman, 1, frame) {}

  GameController& Controller() { return *Game<TicTacToeGameMg>()->controller; }
  dp::KeyCursor& Cursor(bool red) { return red ? *Controller().cursors.red : *Controller().cursors.blue; }
  bool CursorShown(bool red) { return Find(red ? "RedCursor" : "BlueCursor")->activeSelf(); }
  bool Marked(int cell, bool red) { return Find("Item_" + std::to_string(cell))->FindDeep(red ? "Red" : "Blue")->activeSelf(); }
  bool SidesTurn(bool red) { return Controller().CanDown && Controller().CurrIsRed == red; }

  /// The side waits for its turn, shows its cursor if it has not yet, walks it to the cell
  /// (cell 3·column + row) and presses its action key.
  void Place(bool red, int cell) {
    ASSERT_TRUE(RunUntil([&] { return SidesTurn(red); }, 4)) << "cell " << cell;
    const dp::SideKeys& keys = ConnectionKeys.For(red);
    if (!Cursor(red).used()) Key(keys.up);
    for (int guard = 0; Cursor(red).spot() != cell && guard < 4; ++guard) {
      const int at = Cursor(red).spot();
      if (at / 3 != cell / 3) Key(at / 3 < cell / 3 ? keys.right : keys.left);
      else Key(at % 3 < cell % 3 ? keys.up : keys.down);
    }
    ASSERT_EQ(Cursor(red).spot(), cell);
    Key(keys.action);
  }
};

// A whole match played by keys alone, at 60 and at 20 frames a second: blue begins and the
// first game is drawn; red begins the second and wins it, and, losing, blue begins the last
// two, which red wins too. The cursors show only on their side's turn.
TEST(ConnectionKeys, AWholeMatchPlaysByKeys) {
  for (float frame : {1.f / 60, 1.f / 20}) {
    SCOPED_TRACE(frame);
    KeyBoard game(true, frame);
    ASSERT_TRUE(game.UntilPlay());
    struct Move {
      bool red;
      int cell;
    };
    std::vector<Move> moves;
    auto add = [&](bool firstRed, std::vector<int> cells) {
      for (size_t i = 0; i < cells.size(); ++i) moves.push_back({firstRed == (i % 2 == 0), cells[i]});
    };
    add(false, {4, 0, 2, 6, 3, 5, 1, 7, 8});  // drawn
    add(true, {0, 3, 1, 4, 2});               // red's left column
    add(false, {3, 0, 4, 1, 8, 2});
    add(false, {3, 0, 4, 1, 8, 2});
    for (const Move& m : moves) {
      game.Place(m.red, m.cell);
      if (::testing::Test::HasFatalFailure()) return;
      if (game.SidesTurn(!m.red)) {
        EXPECT_TRUE(game.CursorShown(!m.red) || !game.Cursor(!m.red).used());
        EXPECT_FALSE(game.CursorShown(m.red));
      }
    }
    ASSERT_TRUE(game.RunUntil([&] { return !game.All("game_end").empty(); }, 4));
    EXPECT_TRUE(game.All("game_end").front()["red_win"].get<bool>());
    EXPECT_EQ(game.Score(true), "03");
    EXPECT_EQ(game.Score(false), "0");
    EXPECT_EQ(game.All("game_event", "name", "game_drawn").size(), 1u);
    EXPECT_EQ(game.All("sound", "clip", kRedMark).size() + game.All("sound", "clip", kBlueMark).size(), moves.size());
    EXPECT_TRUE(game.Marked(2, true));  // the final board stays
  }
}

// What a side's keys do, case by case: they act only on the side's turn while the board is
// open, the first press only shows the cursor on the centre, the cursor stops at the edge,
// a key on a taken cell does nothing, and a press inside one frame counts.
TEST(ConnectionKeys, KeysActOnlyOnTheSidesTurnAndOnlyWhereATapWould) {
  KeyBoard game;
  // The countdown: nothing shows and nothing is placed.
  ASSERT_TRUE(game.RunUntil([&] { return game.Game<TicTacToeGameMg>() != nullptr; }, 3));
  ASSERT_FALSE(game.HostPlaying());
  game.Key("return");
  game.Key("space");
  EXPECT_FALSE(game.CursorShown(false));
  EXPECT_FALSE(game.Cursor(false).used());
  ASSERT_TRUE(game.UntilPlay());
  EXPECT_FALSE(game.CursorShown(true));
  EXPECT_FALSE(game.CursorShown(false));

  // Blue begins: red's keys do nothing and red's cursor stays hidden.
  game.Key("w");
  game.Key("space");
  EXPECT_FALSE(game.CursorShown(true));
  EXPECT_TRUE(game.All("sound", "clip", kRedMark).empty());

  // Blue's first press shows its cursor on the centre and places nothing.
  game.Key("return");
  EXPECT_TRUE(game.CursorShown(false));
  EXPECT_EQ(game.Cursor(false).spot(), 4);
  EXPECT_TRUE(game.All("sound", "clip", kBlueMark).empty());

  // Past the top-left corner the cursor stays in it: no wrap.
  for (const char* k : {"left", "left", "left", "up", "up", "up"}) game.Key(k);
  EXPECT_EQ(game.Cursor(false).spot(), 2);
  EXPECT_EQ(game.Find("BlueCursor")->localPosition(), game.Find("Item_2")->localPosition());
  game.QuickKey("return");
  EXPECT_TRUE(game.Marked(2, false));
  EXPECT_FALSE(game.CursorShown(false));  // red's turn now

  // Red's cursor starts on the centre too; on blue's cell its action does nothing.
  game.Key("a");
  for (const char* k : {"a", "w", "space"}) game.Key(k);
  EXPECT_EQ(game.Cursor(true).spot(), 2);
  EXPECT_FALSE(game.Marked(2, true));
  EXPECT_TRUE(game.All("sound", "clip", kRedMark).empty());
  for (const char* k : {"d", "d", "d", "space"}) game.Key(k);
  EXPECT_TRUE(game.Marked(8, true));
  EXPECT_EQ(game.All("sound", "clip", kRedMark).size(), 1u);
}

// Against the computer blue's keys never act: no cursor, no mark, while the computer plays
// its own moves; red's keys play as usual.
TEST(ConnectionKeys, BluesKeysDoNothingAgainstTheComputer) {
  KeyBoard game(false);
  ASSERT_TRUE(game.UntilPlay());
  for (const char* k : {"up", "return", "left", "return"}) game.Key(k);  // inside the computer's first wait
  EXPECT_TRUE(game.All("sound", "clip", kBlueMark).empty());
  EXPECT_FALSE(game.Cursor(false).used());
  ASSERT_TRUE(game.RunUntil([&] { return game.SidesTurn(true); }, 3));
  EXPECT_EQ(game.All("sound", "clip", kBlueMark).size(), 1u);  // the computer's move
  const int free = game.Controller().mapData->at(4) == 0 ? 4 : 0;
  game.Place(true, free);
  EXPECT_TRUE(game.Marked(free, true));
  // Blue's keys through the computer's whole turn: no cursor, no mark of theirs.
  for (int i = 0; i < 100 && !game.SidesTurn(true); ++i) {
    game.Key(i % 2 ? "return" : "down");
    EXPECT_FALSE(game.CursorShown(false));
  }
  ASSERT_TRUE(game.SidesTurn(true));
  EXPECT_EQ(game.All("sound", "clip", kBlueMark).size(), 2u);  // the computer's two moves
}

// The window's key names reach the game through an input script.
TEST(ConnectionKeys, ScriptedKeysPlaceMarks) {
  auto run = testing_support::RunGame({"--game", "ConnectionGame", "--vs", "human", "--exit-on", "sound:" + std::string(kRedMark),
                                       "--max-seconds", "10"},
                                      "0 wait play_start\n+0.1 key Up\n+0.1 key Right\n+0.1 key Return\n"
                                      "+0.1 key W\n+0.1 key A\n+0.1 key space\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.All("sound", kBlueMark).size(), 1u);
  EXPECT_EQ(run.All("sound", kRedMark).size(), 1u);
}

}  // namespace
}  // namespace TicTacToeGame
