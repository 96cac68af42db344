#include <gtest/gtest.h>

#include "games/connection/TicTacToeGameMg.h"
#include "tests/fixtures/InProcessGame.h"

namespace TicTacToeGame {
namespace {
using testing_support::InProcessGame;

// Blue begins the first game. A finger that lands on a cell and lifts within the same frame
// still puts the mark: quick taps at low frame rates are common on phones.
TEST(ConnectionTaps, AQuickTapInsideOneFramePutsAMark) {
  for (float frame : {1.f / 60, 1.f / 20}) {
    SCOPED_TRACE(frame);
    InProcessGame game("ConnectionGame", /*vsHuman=*/true, /*difficulty=*/1, frame);
    ASSERT_TRUE(game.UntilPlay());
    ASSERT_NE(game.Game<TicTacToeGameMg>(), nullptr);
    eng::Node* cell = game.Find("Item_4");
    ASSERT_NE(cell, nullptr);
    game.QuickTap(cell->TransformPoint(cell->rectMin() + cell->size() * 0.5f));
    game.Run(0.1f);
    EXPECT_EQ(game.All("sound", "clip", "Sound/ConnectionGame/blue").size(), 1u);
    EXPECT_TRUE(cell->FindDeep("Blue")->activeSelf());
  }
}

}  // namespace
}  // namespace TicTacToeGame
