/*
 * Plays the board game through its scene to check the cards: what each of the twelve does, how
 * long jail and a buff last, and how the computer deals with its own card. A test makes a Board,
 * waits until it has started, puts a token one square before the wanted one and moves it by a roll
 * of 1. Hooks fix the drawn card and the computer's die; results are read from the scores, the
 * roles and the recorded events.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "games/monopoly/MonopolyBuyView.h"
#include "games/monopoly/MonopolyCardMg.h"
#include "games/monopoly/MonopolyEvtView.h"
#include "games/monopoly/MonopolyFlopAniMg.h"
#include "games/monopoly/MonopolyLuckView.h"
#include "games/monopoly/tests/MonopolyTable.h"

namespace Monopoly {
namespace {
using testing_support::Board;
using S = EMonopolyItemState;

// Both decks use the same view class in two instances, so the deck only decides which one to
// watch.
MonopolyLuckView* View(Board& b, EFlopType deck) {
  return deck == EFlopType::Luck ? b.Game()->mLuckView.get() : b.Game()->mRandomView.get();
}

// Red walks onto the deck's square, turns a card (which one does not matter) and the drawn
// card, fixed by the test hook, takes effect when the views close.
void DrawCard(Board& b, EFlopType deck, int card) {
  b.Game()->testSelectFlopIndex = card;
  // One square before the deck's own: Luck lies at 3 and Random at 8, so a roll of 1 lands there.
  b.Place(true, deck == EFlopType::Luck ? 2 : 7);
  b.Roll(1);
  ASSERT_TRUE(b.RunUntil([&] { return View(b, deck)->IsOpen(); }, 8));
  b.TapNode(View(b, deck)->_mList[4]->node());
  ASSERT_TRUE(b.RunUntil([&] { return !View(b, deck)->IsOpen(); }, 4));
}

TEST(MonopolyCards, EachCardDoesWhatItSays) {
  // The check runs once the card view has closed. It returns void because the ASSERT macros leave
  // a function with a plain return.
  struct Case {
    EFlopType deck;
    int card;
    std::function<void(Board&)> check;
  };
  // Once it is blue's turn red's has ended, so the scores and states read after this wait include
  // the card's effect.
  const auto turnTo = [](Board& b, bool red) { return b.RunUntil([&] { return b.Game()->isRedGame == red; }, 4); };
  const std::vector<Case> cases = {
      {EFlopType::Luck, 0,
       [&](Board& b) {
         ASSERT_TRUE(turnTo(b, false));
         EXPECT_EQ(b.Score(true), "120");
       }},
      {EFlopType::Luck, 1,
       [&](Board& b) {
         ASSERT_TRUE(turnTo(b, false));
         EXPECT_EQ(b.Role(true).pointIndex, 9);
         EXPECT_EQ(b.Role(true).roleState, ERoleState::Jail);
       }},
      {EFlopType::Luck, 2,
       [&](Board& b) {
         ASSERT_TRUE(turnTo(b, false));
         EXPECT_EQ(b.Role(true).pointIndex, 0);
         EXPECT_EQ(b.Score(true), "100");  // going back to Start pays no bonus
         EXPECT_TRUE(b.Events("pass_start").empty());
       }},
      {EFlopType::Luck, 3,
       [&](Board& b) {
         ASSERT_TRUE(turnTo(b, false));
         EXPECT_EQ(b.Score(true), "80");
       }},
      {EFlopType::Luck, 4,
       [&](Board& b) {
         ASSERT_TRUE(turnTo(b, false));
         EXPECT_EQ(b.Role(true).roleBuffState, ERoleBuffState::Free);
         EXPECT_TRUE(b.Role(true).hgGo->activeInHierarchy());
       }},
      {EFlopType::Luck, 5,
       [&](Board& b) {
         // The airport has no owner, so the move ends in an offer to buy and not in a change of
         // turn; 40 is the AirPort entry of BuyPrices.
         ASSERT_TRUE(b.RunUntil([&] { return b.Game()->mBuyView->IsOpen(); }, 3));
         EXPECT_EQ(b.Role(true).pointIndex, 15);
         EXPECT_EQ(b.Game()->mBuyView->priceTxt->text(), "$40");
       }},
      {EFlopType::Random, 0,
       [&](Board& b) {
         ASSERT_TRUE(turnTo(b, false));
         // The card takes away the House red was given before the draw and adds 40 coins to the
         // starting 100.
         EXPECT_EQ(b.Square(1).ItemState(), S::Idle);
         EXPECT_EQ(b.Score(true), "140");
       }},
      {EFlopType::Random, 1,
       [&](Board& b) {
         // The second turn event is what shows the extra turn; isRedGame alone would not, as it is
         // true already.
         ASSERT_TRUE(b.RunUntil([&] { return b.Events("turn").size() >= 2; }, 4));
         EXPECT_EQ(b.Values("turn"), (std::vector<std::string>{"red", "red"}));
         ASSERT_TRUE(b.WaitRoll());
         EXPECT_TRUE(b.Game()->isRedGame);
       }},
      {EFlopType::Random, 2,
       [&](Board& b) {
         ASSERT_TRUE(turnTo(b, false));
         EXPECT_EQ(b.Score(true), "105");
       }},
      {EFlopType::Random, 3,
       [&](Board& b) {
         ASSERT_TRUE(turnTo(b, false));
         EXPECT_EQ(b.Score(true), "120");
       }},
      {EFlopType::Random, 4,
       [&](Board& b) {
         ASSERT_TRUE(turnTo(b, false));
         EXPECT_EQ(b.Score(true), "140");
       }},
      {EFlopType::Random, 5,
       [&](Board& b) {
         EXPECT_EQ(b.Role(true).animatorBuff->current(), "monopoly_animation_positiveBuff_red");
         ASSERT_TRUE(turnTo(b, false));
         EXPECT_EQ(b.Role(true).roleBuffState, ERoleBuffState::Double);
         EXPECT_TRUE(b.Role(true).doubleGo->activeInHierarchy());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CardTypeName(c.deck, c.card));
    // A new board for each card keeps coins, buffs and places from carrying over. Red's House on
    // square 1 is there for Random1 to take.
    Board b(true);
    ASSERT_TRUE(b.Started());
    b.Square(1).SetItem(S::Red, false);
    DrawCard(b, c.deck, c.card);
    EXPECT_EQ(b.Values("card"), (std::vector<std::string>{std::string("red:") + CardTypeName(c.deck, c.card)}));
    c.check(b);
  }
}

// "Go to jail": the next turn of the jailed side is the notice for a second, and the turn
// passes on without a roll.
TEST(MonopolyCards, AJailedSideLosesItsNextTurn) {
  Board b(true);
  ASSERT_TRUE(b.Started());
  DrawCard(b, EFlopType::Luck, 1);
  ASSERT_TRUE(b.WaitRoll());
  ASSERT_FALSE(b.Game()->isRedGame);
  b.Place(false, 17);
  // From 17 a roll of 1 wraps round to Start, which is not a property, so blue has nothing to buy.
  ASSERT_TRUE(b.RollAndSettle(1));
  ASSERT_TRUE(b.WaitRoll());
  ASSERT_TRUE(b.Game()->isRedGame);
  b.TapNode(b.Game()->redBoxRt.get());
  EXPECT_TRUE(b.Game()->mEvtView->jailGo->activeInHierarchy());
  // The two runs, 0.9 and then 1.1 seconds in total, fall on either side of NoticeSeconds, which
  // is 1.
  b.Run(0.9f);
  EXPECT_TRUE(b.Game()->mEvtView->node()->activeSelf());
  b.Run(0.2f);
  EXPECT_FALSE(b.Game()->mEvtView->node()->activeSelf());
  ASSERT_TRUE(b.RunUntil([&] { return !b.Game()->isRedGame; }, 2));
  // Red has had two turns but rolled only once.
  EXPECT_EQ(b.Values("dice"), (std::vector<std::string>{"red:1", "blue:1"}));
  EXPECT_EQ(b.Role(true).roleState, ERoleState::Idle);
}

// Double taken on red's turn: blue pays double on its next turn; red's next settlement ends
// the buff, so blue's turn after that pays the plain toll.
TEST(MonopolyCards, ABuffLastsUntilTheHoldersNextSettlement) {
  Board b(true);
  ASSERT_TRUE(b.Started());
  b.Square(10).SetItem(S::Red, false);  // a House
  DrawCard(b, EFlopType::Random, 5);
  ASSERT_TRUE(b.WaitRoll());
  b.Place(false, 9);
  ASSERT_TRUE(b.RollAndSettle(1));
  // Half of the House's 10 is 5, doubled 10, so 100 becomes 90. The plain toll at the end takes 5
  // more and leaves 85.
  EXPECT_EQ(b.Score(false), "90");
  ASSERT_TRUE(b.WaitRoll());
  b.Place(true, 17);
  ASSERT_TRUE(b.RollAndSettle(1));  // red onto Start: its settlement ends the buff
  EXPECT_EQ(b.Role(true).roleBuffState, ERoleBuffState::Idle);
  EXPECT_FALSE(b.Role(true).doubleGo->activeInHierarchy());
  ASSERT_TRUE(b.WaitRoll());
  b.Place(false, 9);
  ASSERT_TRUE(b.RollAndSettle(1));
  EXPECT_EQ(b.Score(false), "85");
}

// Against the computer blue turns a card at once; red's taps on blue's cards turn nothing. The
// card shows the language file's text.
TEST(MonopolyCards, TheComputerTurnsItsOwnCard) {
  Board b(false, 1);
  ASSERT_TRUE(b.Started());
  b.Game()->testSelectFlopIndex = 0;
  b.Place(true, 17);
  ASSERT_TRUE(b.RollAndSettle(1));  // red onto Start
  b.Place(false, 2);
  // The hook counts faces from 0, so this moves blue one square, from 2 to the Luck square at 3.
  b.Game()->testDiceIndex = 0;
  ASSERT_TRUE(b.RunUntil([&] { return b.Game()->mLuckView->IsOpen(); }, 8));
  const auto flips = [&] { return b.All("sound", "clip", "Sound/MonopolyGame/monopoly_sound_flop").size(); };
  // One flip is already recorded although nobody has tapped a card; the count must stay at 1 after
  // red's taps.
  EXPECT_EQ(flips(), 1u);
  b.Run(0.5f);
  b.TapNode(b.Game()->mLuckView->_mList[0]->node());
  b.TapNode(b.Game()->mLuckView->_mList[5]->node());
  EXPECT_EQ(flips(), 1u);
  std::string shown;
  // The test does not know which card blue turned, so it takes the text from the one whose tips
  // are filled in.
  for (auto& card : b.Game()->mLuckView->_mList)
    if (!card->mAni->tipsText->text().empty()) shown = card->mAni->tipsText->text();
  EXPECT_EQ(shown, "Collect 20 coins now");
  ASSERT_TRUE(b.RunUntil([&] { return b.Game()->isRedGame; }, 5));
  EXPECT_EQ(b.Score(false), "120");
}

}  // namespace
}  // namespace Monopoly
