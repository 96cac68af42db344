#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "games/monopoly/MonopolyBuyView.h"
#include "games/monopoly/MonopolyCardMg.h"
#include "games/monopoly/MonopolyEvtView.h"
#include "games/monopoly/MonopolyFlopMg.h"
#include "games/monopoly/MonopolyLuckView.h"
#include "games/monopoly/tests/MonopolyTable.h"

namespace Monopoly {
namespace {
using testing_support::Board;
using S = EMonopolyItemState;

// The exit control mid-turn, with a card view open: the game goes, the draw is cleared and
// none of the turn's waits runs on.
TEST(MonopolyLifecycle, LeavingMidTurnStopsTheTurnAndClearsTheDraw) {
  Board b(true);
  ASSERT_TRUE(b.Started());
  b.Place(true, 2);
  b.Roll(1);
  ASSERT_TRUE(b.RunUntil([&] { return b.Game()->mLuckView->IsOpen(); }, 8));
  ASSERT_TRUE(MonopolyFlopMg::Instance().isFlop);
  b.TapNode("ExitGo");
  b.Run(0.2f);
  EXPECT_EQ(MonopolyGameMg::Instance(), nullptr);
  EXPECT_FALSE(MonopolyFlopMg::Instance().isFlop);
  EXPECT_FALSE(b.All("dialog_open", "name", "GameHome").empty());
  const size_t events = b.All("game_event").size();
  b.Run(5);
  EXPECT_EQ(b.All("game_event").size(), events);
  EXPECT_TRUE(b.All("game_end").empty());
}

// Leaving while the token walks, and while the die is in the air.
TEST(MonopolyLifecycle, LeavingWhileTheDieRollsOrTheTokenWalks) {
  for (float after : {0.3f, 2.0f}) {
    Board b(false, 2);
    ASSERT_TRUE(b.Started());
    b.Roll(6);
    b.Run(after);
    b.TapNode("ExitGo");
    b.Run(0.2f);
    EXPECT_EQ(MonopolyGameMg::Instance(), nullptr);
    const size_t events = b.All("game_event").size();
    const auto gameSounds = [&] {
      size_t n = 0;
      for (auto& s : b.All("sound")) n += s.value("clip", "").rfind("Sound/MonopolyGame/", 0) == 0;
      return n;
    };
    const size_t sounds = gameSounds();
    b.Run(6);
    EXPECT_EQ(b.All("game_event").size(), events) << after;
    EXPECT_EQ(gameSounds(), sounds) << after;
  }
}

// A notice opened while another is up shows the new one and keeps what was still to run.
TEST(MonopolyLifecycle, ANoticeOpenedOverAnotherKeepsItsContinuation) {
  Board b(true);
  ASSERT_TRUE(b.Started());
  MonopolyEvtView& view = *b.Game()->mEvtView;
  int jailDone = 0, startDone = 0;
  view.OnOpen(false, [&] { ++jailDone; });
  b.Run(0.5f);
  view.OnOpen(true, nullptr);
  EXPECT_TRUE(view.startGo->activeSelf());
  b.Run(1.1f);
  EXPECT_EQ(jailDone, 1);
  view.OnOpen(false, [&] { ++jailDone; });
  view.OnOpen(true, [&] { ++startDone; });
  b.TapNode(view.node()->FindDeep("Panel"));
  b.Run(1.5f);
  EXPECT_EQ(jailDone, 2);
  EXPECT_EQ(startDone, 1);
  EXPECT_FALSE(view.node()->activeSelf());
}

// Test hooks that name no die face or card are ignored: the draw is random.
TEST(MonopolyLifecycle, HookValuesOutsideTheDeckDrawAtRandom) {
  Board b(true);
  ASSERT_TRUE(b.Started());
  b.Game()->testDiceIndex = 6;
  b.TapNode(b.Game()->redBoxRt.get());
  ASSERT_TRUE(b.RunUntil([&] { return !b.Events("dice").empty(); }, 3));
  const std::string rolled = b.Values("dice")[0];
  EXPECT_NE(rolled, "red:7");
  EXPECT_GE(rolled.back(), '1');
  EXPECT_LE(rolled.back(), '6');
  b.Game()->testSelectFlopIndex = 9;
  MonopolyFlopMg::Instance().Refresh();
  const int drawn = MonopolyFlopMg::Instance().GetIndex(9);
  EXPECT_GE(drawn, 0);
  EXPECT_LE(drawn, 5);
}

// At 20 frames a second, fingers that go down and up inside one frame still roll and buy.
TEST(MonopolyLifecycle, QuickTapsAtTwentyFramesASecond) {
  Board b(true, 1, 1.f / 20);
  ASSERT_TRUE(b.Started());
  b.Game()->testDiceIndex = 4;
  b.QuickTap(Board::Centre(b.Game()->redBoxRt.get()));
  ASSERT_TRUE(b.RunUntil([&] { return b.Game()->mBuyView->IsOpen(); }, 8));
  EXPECT_EQ(b.Role(true).pointIndex, 5);
  b.QuickTap(Board::Centre(b.Game()->mBuyView->buyGo->node()));
  EXPECT_EQ(b.Square(5).ItemState(), S::Red);
  EXPECT_EQ(b.Score(true), "70");
  ASSERT_TRUE(b.RunUntil([&] { return !b.Game()->isRedGame && b.Game()->isStartDice; }, 4));
}

// Two people at one keyboard: each mover's action key rolls, buys and turns a card, the down
// key declines; the other side's keys do nothing.
TEST(MonopolyLifecycle, TwoPeoplePlayAtOneKeyboard) {
  Board b(true);
  ASSERT_TRUE(b.Started());
  auto press = [&](const char* key) { b.Key(key); };
  b.Game()->testDiceIndex = 0;
  press("return");  // blue's key on red's turn
  b.Run(0.2f);
  EXPECT_TRUE(b.Events("dice").empty());
  press("space");
  ASSERT_TRUE(b.RunUntil([&] { return b.Game()->mBuyView->IsOpen(); }, 5));
  press("space");
  EXPECT_EQ(b.Square(1).ItemState(), S::Red);
  ASSERT_TRUE(b.WaitRoll());
  b.Game()->testDiceIndex = 1;
  press("space");  // red's key on blue's turn
  b.Run(0.2f);
  EXPECT_EQ(b.Events("dice").size(), 1u);
  press("return");
  ASSERT_TRUE(b.RunUntil([&] { return b.Game()->mBuyView->IsOpen(); }, 5));
  EXPECT_EQ(b.Role(false).pointIndex, 2);
  press("down");
  EXPECT_EQ(b.Square(2).ItemState(), S::Idle);
  EXPECT_FALSE(b.Game()->mBuyView->IsOpen());
}

}  // namespace
}  // namespace Monopoly
