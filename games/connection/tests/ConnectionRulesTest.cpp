#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "games/connection/GameUtils.h"
#include "games/connection/TicTacToeAI.h"

namespace TicTacToeGame {
namespace {

// Boards are written as the player sees them, top row first: 'R' red (1), 'B' blue (2).
// Cell index = 3·x + y with x the column from the left and y the row from the bottom.
std::shared_ptr<std::vector<int>> Board(const char* rows) {
  auto b = std::make_shared<std::vector<int>>(9, 0);
  for (int row = 0; row < 3; ++row)
    for (int x = 0; x < 3; ++x) {
      char c = rows[row * 3 + x];
      (*b)[size_t(3 * x + (2 - row))] = c == 'R' ? 1 : c == 'B' ? 2 : 0;
    }
  return b;
}

class AITest : public ::testing::Test {
 protected:
  dp::AppContext context;
  eng::Engine engine{eng::Engine::Options{}};

  TicTacToeAI Make(int level, const char* rows, bool first, int step) {
    TicTacToeAI ai(2, 1, level);
    ai.SetData(Board(rows));
    ai.Reset(first);
    ai.CurrStep = step;
    return ai;
  }
};

TEST(GameUtilsTest, WinLineIsFirstInScanOrder) {
  Int2 two;
  // Column x = 0 and the bottom row are both red: the column is found first (x = 0 outer).
  EXPECT_TRUE(GameUtils::IsWin(*Board("R.."
                                      "R.."
                                      "RRR"),
                               1, two));
  EXPECT_EQ(two, (Int2{0, 2}));
  EXPECT_TRUE(GameUtils::IsWin(*Board("..B"
                                      ".B."
                                      "B.."),
                               2, two));
  EXPECT_EQ(two, (Int2{0, 8}));
  EXPECT_FALSE(GameUtils::IsWin(*Board("RB."
                                       "BR."
                                       "..B"),
                                1, two));
  EXPECT_EQ(two, (Int2{-1, -1}));
}

TEST_F(AITest, HardSecondMoveAnswersTheOpening) {
  struct Case { const char* board; std::vector<int> allowed; };
  const Case cases[] = {
      {"R.." "..." "...", {4}},                 // corner -> centre
      {"..." ".R." "...", {0, 2, 6, 8}},        // centre -> a corner
      {"..." "R.." "...", {0, 2, 6, 8, 4}},     // edge -> a corner or the centre
  };
  for (auto& c : cases)
    for (int i = 0; i < 20; ++i) {
      auto ai = Make(2, c.board, false, 0);
      int cell = ai.Down();
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), cell), c.allowed.end()) << c.board << " -> " << cell;
    }
}

TEST_F(AITest, EasyAndNormalSecondMoveNeverTakeTheOpponentsCell) {
  for (int level : {0, 1})
    for (int opp = 0; opp < 9; ++opp)
      for (int i = 0; i < 30; ++i) {
        TicTacToeAI ai(2, 1, level);
        auto b = std::make_shared<std::vector<int>>(9, 0);
        (*b)[size_t(opp)] = 1;
        ai.SetData(b);
        ai.Reset(false);
        int cell = ai.Down();
        ASSERT_GE(cell, 0);
        ASSERT_LT(cell, 9);
        EXPECT_NE(cell, opp);
      }
}

TEST_F(AITest, HardWinsWhenItCanAndBlocksOtherwise) {
  for (int i = 0; i < 20; ++i) {
    auto win = Make(2, "BB."
                       "RR."
                       "R..", true, 2);
    EXPECT_EQ(win.Down(), 8) << "completes its own top row";
    auto block = Make(2, "B.."
                         "RR."
                         "B..", false, 1);
    EXPECT_EQ(block.Down(), 7) << "blocks red's middle row";
  }
}

TEST_F(AITest, EasyTakesTheLowestWinningCell) {
  // Blue can win at index 2 (left column), 7 (middle row) or 8 (diagonal).
  auto ai = Make(0, ".R."
                    "BB."
                    "BRR", false, 2);
  EXPECT_EQ(ai.Down(), 2);
}

TEST_F(AITest, BoardOfTheWrongSizeIsRefused) {
  TicTacToeAI ai(2, 1, 1);
  try {
    ai.SetData(std::make_shared<std::vector<int>>(4, 0));
    FAIL() << "a 2x2 board was accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Args : int[]data length error,AI support 3x3 map only");
  }
}

}  // namespace
}  // namespace TicTacToeGame
