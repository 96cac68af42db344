#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/monopoly/DiceMg.h"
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

// Two people: red rolls a two onto the Villa, buys it at the prompt, and the turn passes to
// blue, whose panel takes no roll while it is still sliding in.
TEST(MonopolyTurn, ARollWalksToTheSquareAndThePromptBuysIt) {
  Board b(true);
  ASSERT_TRUE(b.Started());
  EXPECT_EQ(b.Score(true), "100");
  EXPECT_EQ(b.Score(false), "100");
  ASSERT_TRUE(b.Game()->isRedGame);
  b.Roll(2);
  ASSERT_TRUE(b.RunUntil([&] { return b.Game()->mBuyView->IsOpen(); }, 8));
  EXPECT_EQ(b.Role(true).pointIndex, 2);
  EXPECT_EQ(b.Values("dice"), (std::vector<std::string>{"red:2"}));
  EXPECT_EQ(b.Game()->mBuyView->priceTxt->text(), "$20");
  EXPECT_EQ(b.Game()->mBuyView->nameTxt->text(), "Villa");
  b.TapNode(b.Game()->mBuyView->buyGo->node());
  EXPECT_EQ(b.Square(2).ItemState(), S::Red);
  EXPECT_EQ(b.Score(true), "80");

  ASSERT_TRUE(b.RunUntil([&] { return !b.Game()->isRedGame; }, 3));
  b.TapNode(b.Game()->blueBoxRt.get());  // the panel is still on its way in
  b.Run(0.2f);
  EXPECT_EQ(b.Events("dice").size(), 1u);
  ASSERT_TRUE(b.WaitRoll());
  b.Roll(1);
  ASSERT_TRUE(b.RunUntil([&] { return b.Game()->mBuyView->IsOpen(); }, 8));
  b.TapNode(b.Game()->mBuyView->cancelGo->node());
  EXPECT_EQ(b.Square(1).ItemState(), S::Idle);
  EXPECT_EQ(b.Score(false), "100");
  ASSERT_TRUE(b.RunUntil([&] { return b.Game()->isRedGame; }, 3));
}

// Any tap target rolls for the side to move, whoever taps: the die in the middle too.
TEST(MonopolyTurn, TheDieRollsForTheSideToMove) {
  Board b(true);
  ASSERT_TRUE(b.Started());
  b.Place(true, 17);
  b.Game()->testDiceIndex = 0;
  b.TapNode(b.Game()->mDiceMg->node());
  ASSERT_TRUE(b.RunUntil([&] { return !b.Game()->isRedGame; }, 8));
  ASSERT_TRUE(b.WaitRoll());
  b.Place(false, 17);
  b.TapNode(b.Game()->mDiceMg->node());
  b.TapNode(b.Game()->mDiceMg->node());  // a second tap while the die rolls is ignored
  ASSERT_TRUE(b.RunUntil([&] { return b.Game()->isRedGame; }, 8));
  EXPECT_EQ(b.Values("dice"), (std::vector<std::string>{"red:1", "blue:1"}));
}

// Passing Start pays 20 once and shows the notice; stopping on it pays nothing.
TEST(MonopolyTurn, PassingStartPaysOnceAndStoppingOnItPaysNothing) {
  struct Case {
    int from, roll;
    int coins, notices;
  };
  for (const Case c : {Case{14, 4, 100, 0}, Case{13, 6, 120, 1}, Case{17, 1, 100, 0}}) {
    Board b(true);
    ASSERT_TRUE(b.Started());
    b.Place(true, c.from);
    b.Square((c.from + c.roll) % 18).SetItem(S::Red, false);  // its own square: no prompt
    bool noticeShown = false;
    b.Roll(c.roll);
    ASSERT_TRUE(b.RunUntil(
        [&] {
          noticeShown |= b.Game()->mEvtView->node()->activeSelf() && b.Game()->mEvtView->startGo->activeSelf();
          return !b.Game()->isRedGame;
        },
        15));
    EXPECT_EQ(b.Coins(true), c.coins) << c.from << "+" << c.roll;
    EXPECT_EQ(int(b.Events("pass_start").size()), c.notices) << c.from << "+" << c.roll;
    EXPECT_EQ(noticeShown, c.notices > 0) << c.from << "+" << c.roll;
  }
}

// The toll is half the price, doubled when the owner holds Double, and nothing at all for a
// side that holds Free.
TEST(MonopolyTurn, TollsFollowTheOwnersAndThePayersBuffs) {
  struct Case {
    int square;  // 1 House, 5 Company
    ERoleBuffState owner, payer;
    int red, blue;
  };
  const Case cases[] = {{1, ERoleBuffState::Idle, ERoleBuffState::Idle, 95, 105},
                        {5, ERoleBuffState::Idle, ERoleBuffState::Idle, 85, 115},
                        {5, ERoleBuffState::Double, ERoleBuffState::Idle, 70, 130},
                        {1, ERoleBuffState::Double, ERoleBuffState::Idle, 90, 110},
                        {5, ERoleBuffState::Double, ERoleBuffState::Free, 100, 100}};
  for (const Case& c : cases) {
    Board b(true);
    ASSERT_TRUE(b.Started());
    b.Square(c.square).SetItem(S::Blue, false);
    b.Role(false).roleBuffState = c.owner;
    b.Role(true).roleBuffState = c.payer;
    b.Place(true, c.square - 1);
    ASSERT_TRUE(b.RollAndSettle(1));
    const std::string what =
        std::to_string(c.square) + " " + std::to_string(int(c.owner)) + std::to_string(int(c.payer));
    EXPECT_EQ(b.Coins(true), c.red) << what;
    EXPECT_EQ(b.Coins(false), c.blue) << what;
    EXPECT_EQ(b.All("sound", "clip", "Sound/MonopolyGame/monopoly_sound_pay").empty(), c.payer == ERoleBuffState::Free)
        << what;
  }
}

// A side with 3 coins whose only property is a Villa pays a toll of 5: the Villa goes and the
// side is left with its sale price, 10. At its next shortfall it loses; the owner is not paid
// the toll that bankrupted the payer, and nothing of that turn runs on.
TEST(MonopolyTurn, OneForcedSaleRescuesASideAndTheNextShortfallEndsTheGame) {
  Board b(true);
  ASSERT_TRUE(b.Started());
  b.Game()->SetRedScore(3);
  b.Square(2).SetItem(S::Red, false);
  b.Square(1).SetItem(S::Blue, false);
  b.Square(4).SetItem(S::Blue, false);
  b.Place(true, 0);
  ASSERT_TRUE(b.RollAndSettle(1));
  EXPECT_EQ(b.Score(true), "10");
  EXPECT_EQ(b.Score(false), "105");
  EXPECT_EQ(b.Square(2).ItemState(), S::Idle);
  EXPECT_EQ(b.Values("sale"), (std::vector<std::string>{"red:10"}));

  ASSERT_TRUE(b.WaitRoll());
  b.Place(false, 17);  // blue walks onto Start, its own settlement hands back to red
  ASSERT_TRUE(b.RollAndSettle(1));
  ASSERT_TRUE(b.WaitRoll());
  b.Game()->SetRedScore(3);
  b.Place(true, 3);
  b.Roll(1);
  ASSERT_TRUE(b.RunUntil([&] { return !b.All("game_end").empty(); }, 10));
  EXPECT_EQ(b.Score(true), "-1");
  EXPECT_EQ(b.Score(false), "105");  // not credited
  EXPECT_FALSE(b.All("game_end")[0]["red_win"].get<bool>());
  const size_t turns = b.Events("turn").size(), scores = b.All("score").size();
  b.Run(3);
  EXPECT_EQ(b.Events("turn").size(), turns);
  EXPECT_EQ(b.All("score").size(), scores);
  EXPECT_EQ(b.All("game_end").size(), 1u);
}

TEST(MonopolyTurn, ASideBelowZeroThatOwnsNothingLosesAtOnce) {
  Board b(false, 1);
  ASSERT_TRUE(b.Started());
  b.Game()->SetRedScore(3);
  b.Square(1).SetItem(S::Blue, false);
  b.Place(true, 0);
  b.Roll(1);
  ASSERT_TRUE(b.RunUntil([&] { return !b.All("game_end").empty(); }, 10));
  EXPECT_EQ(b.Score(true), "-1");
  EXPECT_EQ(b.Score(false), "100");
  EXPECT_FALSE(b.All("game_end")[0]["red_win"].get<bool>());
  b.Run(3);
  EXPECT_TRUE(b.Values("dice") == std::vector<std::string>{"red:1"}) << "the computer does not roll after the end";
}

// A card that bankrupts a side ends the game there: no settlement, no other turn.
TEST(MonopolyTurn, ACardThatBankruptsEndsTheTurnThere) {
  Board b(true);
  ASSERT_TRUE(b.Started());
  b.Game()->SetRedScore(10);
  b.Game()->testSelectFlopIndex = 3;  // lose 20 coins
  b.Place(true, 2);
  b.Roll(1);
  ASSERT_TRUE(b.RunUntil([&] { return b.Game()->mLuckView->IsOpen(); }, 8));
  b.TapNode(b.Game()->mLuckView->_mList[0]->node());
  ASSERT_TRUE(b.RunUntil([&] { return !b.All("game_end").empty(); }, 5));
  EXPECT_EQ(b.Score(true), "-1");
  EXPECT_FALSE(b.All("game_end")[0]["red_win"].get<bool>());
  b.Run(2);
  EXPECT_EQ(b.Values("turn"), (std::vector<std::string>{"red"}));
}

// The railway wears its own colours until it is first bought; an ordinary property starts grey.
TEST(MonopolyTurn, TheRailwayKeepsItsOwnLookUntilBought) {
  Board b(true);
  ASSERT_TRUE(b.Started());
  const eng::Color idle = MonopolyItemBase::LookOf(S::Idle).background;
  EXPECT_EQ(b.Square(1).bgImg->color(), idle);
  EXPECT_NE(b.Square(6).bgImg->color(), idle);
  b.Square(6).SetItem(S::Blue, false);
  EXPECT_EQ(b.Square(6).bgImg->color(), MonopolyItemBase::LookOf(S::Blue).background);
  b.Square(6).SetItem(S::Idle, false);
  EXPECT_EQ(b.Square(6).bgImg->color(), idle);
}

// Two people who roll and turn cards but never buy go on and on: nobody pays a toll, and the
// Start bonus keeps them in coins.
TEST(MonopolyTurn, TwoPeopleWhoNeverBuyPlayOnForEver) {
  Board b(true, 1, 1.f / 20);
  ASSERT_TRUE(b.Started());
  for (int turn = 0; turn < 80; ++turn) {
    ASSERT_TRUE(b.RunUntil(
        [&] {
          if (b.Game()->mBuyView->IsOpen()) b.TapNode(b.Game()->mBuyView->cancelGo->node());
          for (MonopolyLuckView* view : {b.Game()->mLuckView.get(), b.Game()->mRandomView.get()})
            if (view->IsOpen() && MonopolyFlopMg::Instance().isFlop) b.TapNode(view->_mList[2]->node());
          return b.Game()->isStartDice;
        },
        20))
        << turn;
    b.TapNode(b.Game()->mDiceMg->node());
  }
  EXPECT_TRUE(b.All("game_end").empty());
  EXPECT_TRUE(b.Events("toll").empty());
  EXPECT_GT(b.Coins(true) + b.Coins(false), 200);
}

// With too few coins for the price no prompt opens and the turn simply ends.
TEST(MonopolyTurn, TooFewCoinsForTheSquareShowNoPrompt) {
  Board b(true);
  ASSERT_TRUE(b.Started());
  b.Game()->SetRedScore(15);
  b.Place(true, 4);  // the Company costs 30
  bool prompted = false;
  b.Roll(1);
  ASSERT_TRUE(b.RunUntil(
      [&] {
        prompted |= b.Game()->mBuyView->IsOpen();
        return !b.Game()->isRedGame;
      },
      10));
  EXPECT_FALSE(prompted);
  EXPECT_EQ(b.Coins(true), 15);
}

}  // namespace
}  // namespace Monopoly

namespace Monopoly {
namespace {

// The computer's levels as it plays them: after its four sure rolls, easy buys three times in
// ten above 10 coins, normal twice in ten above 30, hard never. On hard it buys every
// affordable square during its first four rolls.
TEST(MonopolyComputer, EachLevelBuysAtItsOwnRate) {
  struct Level {
    int difficulty, coins;
    float low, high;
  };
  const Level levels[] = {{0, 100, 0.24f, 0.36f}, {1, 100, 0.15f, 0.25f}, {1, 30, 0, 0}, {2, 1000, 0, 0}};
  for (const Level& l : levels) {
    testing_support::Board b(false, l.difficulty);
    ASSERT_TRUE(b.Started());
    MonopolyRoleMg& blue = b.Role(false);
    MonopolyItemBase& square = b.Square(5);
    int bought = 0;
    const int trials = 600;
    for (int i = 0; i < trials; ++i) {
      blue.diceNum = 5 + i % 10;
      b.Game()->SetEnemyScore(l.coins);
      square.SetItem(EMonopolyItemState::Idle, false);
      blue.OnSquareEvt(square);
      bought += square.ItemState() == EMonopolyItemState::Blue;
    }
    const float rate = float(bought) / trials;
    EXPECT_GE(rate, l.low) << "difficulty " << l.difficulty << " with " << l.coins;
    EXPECT_LE(rate, l.high) << "difficulty " << l.difficulty << " with " << l.coins;
  }
  testing_support::Board hard(false, 2);
  ASSERT_TRUE(hard.Started());
  for (int roll = 1; roll <= 4; ++roll) {
    hard.Role(false).diceNum = roll;
    hard.Game()->SetEnemyScore(30);
    hard.Square(5).SetItem(EMonopolyItemState::Idle, false);
    hard.Role(false).OnSquareEvt(hard.Square(5));
    EXPECT_EQ(hard.Square(5).ItemState(), EMonopolyItemState::Blue) << roll;
  }
}

}  // namespace
}  // namespace Monopoly
