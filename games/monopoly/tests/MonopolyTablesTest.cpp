/*
 * Pins the fixed numbers and pure decisions of the board game by calling MonopolyRules directly,
 * with no board, clock or host running. Prices, paths, hook values and card texts are compared
 * exactly. The computer's purchases depend on chance, so they are counted over many draws from a
 * seeded generator and checked against a band.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "games/monopoly/MonopolyRules.h"

namespace Monopoly {
namespace {
using T = EMonopolyItemType;

TEST(MonopolyRules, PricesSalesAndTollsByType) {
  struct Case {
    T type;
    int buy, sell, toll, doubled;
  };
  // Selling and the plain toll are both half the price, and Double brings the toll back to the
  // full price: a Company bought for 30 sells for 15 and charges 15 or 30. Start has a row too,
  // with the same figures as a House.
  const Case cases[] = {{T::House, 10, 5, 5, 10},       {T::Villa, 20, 10, 10, 20},   {T::Company, 30, 15, 15, 30},
                        {T::TrainPort, 40, 20, 20, 40}, {T::AirPort, 40, 20, 20, 40}, {T::Start, 10, 5, 5, 10}};
  for (const Case& c : cases) {
    EXPECT_EQ(MonopolyRules::BuyPrice(c.type), c.buy) << int(c.type);
    EXPECT_EQ(MonopolyRules::SellPrice(c.type), c.sell) << int(c.type);
    EXPECT_EQ(MonopolyRules::Toll(c.type, false), c.toll) << int(c.type);
    EXPECT_EQ(MonopolyRules::Toll(c.type, true), c.doubled) << int(c.type);
  }
}

// PassesStart is asked about each step of a path. Square 0 counts only when more steps follow it,
// so 16+4, which walks 17, 0, 1, 2, counts once, while 15+3 ends on 0 and counts nothing.
TEST(MonopolyRules, APathWrapsRoundTheRingAndPassesStartOnlyWhenItGoesOn) {
  EXPECT_EQ(MonopolyRules::Path(15, 3), (std::vector<int>{16, 17, 0}));
  EXPECT_EQ(MonopolyRules::Path(16, 4), (std::vector<int>{17, 0, 1, 2}));
  auto passes = [](const std::vector<int>& path) {
    int n = 0;
    for (int k = 0; k < int(path.size()); ++k) n += MonopolyRules::PassesStart(path, k);
    return n;
  };
  EXPECT_EQ(passes(MonopolyRules::Path(15, 3)), 0);  // stops on Start
  EXPECT_EQ(passes(MonopolyRules::Path(16, 4)), 1);
  EXPECT_EQ(passes(MonopolyRules::Path(0, 6)), 0);  // leaving Start is not passing it
}

TEST(MonopolyRules, TestHooksOutsideTheDeckAreIgnored) {
  for (int hook : {-7, -1, 6, 17}) EXPECT_EQ(MonopolyRules::TestIndex(hook), -1) << hook;
  for (int hook : {0, 3, 5}) EXPECT_EQ(MonopolyRules::TestIndex(hook), hook);
}

TEST(MonopolyRules, CardTextsFallBackToTheBuiltInOnesWhenTheLanguageListIsShort) {
  const auto& builtIn = MonopolyRules::BuiltInTexts(EFlopType::Luck);
  ASSERT_EQ(builtIn.size(), 6u);
  EXPECT_EQ(builtIn[2], "Go back to the starting point");
  EXPECT_EQ(MonopolyRules::CardTexts(EFlopType::Luck, nullptr), builtIn);
  const std::vector<std::string> shortList = {"a", "b", "c"};
  EXPECT_EQ(MonopolyRules::CardTexts(EFlopType::Luck, &shortList), builtIn);
  // A list of at least six is used entry by entry: only the empty second text is replaced, and the
  // seventh is dropped. The three-entry list above was rejected whole.
  const std::vector<std::string> gap = {"1", "", "3", "4", "5", "6", "7"};
  const auto texts = MonopolyRules::CardTexts(EFlopType::Random, &gap);
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[0], "1");
  EXPECT_EQ(texts[1], "roll the dice again immediately");
  EXPECT_EQ(texts[5], "6");
}

// The computer always buys in its first four rolls; afterwards only with more coins than its
// limit, and then at its rate. Its levels: easy 30 % above 10, normal 20 % above 30, hard never.
TEST(MonopolyRules, TheComputersPurchaseFollowsItsTable) {
  eng::Random random(7);
  // With 10 coins against a limit of 60 and a rate of 0, only the early-roll rule can make these
  // purchases.
  for (int roll = 1; roll <= 4; ++roll) EXPECT_TRUE(MonopolyRules::AiBuys(roll, 10, 60, 0, random)) << roll;
  struct Level {
    int maxCoin;
    float gain;
    int coins;
    float low, high;
  };
  // The third row holds exactly the limit, 30 coins, and must never buy, so the comparison is
  // strict.
  const Level levels[] = {
      {10, 0.3f, 11, 0.25f, 0.35f}, {30, 0.2f, 31, 0.16f, 0.24f}, {30, 0.2f, 30, 0, 0}, {60, 0, 1000, 0, 0}};
  for (const Level& l : levels) {
    int bought = 0;
    // Rolls run from 5 to 24, which keeps the four sure purchases out of the measured rate.
    for (int i = 0; i < 2000; ++i) bought += MonopolyRules::AiBuys(5 + i % 20, l.coins, l.maxCoin, l.gain, random);
    const float rate = float(bought) / 2000;
    EXPECT_GE(rate, l.low) << l.maxCoin << " " << l.coins;
    EXPECT_LE(rate, l.high) << l.maxCoin << " " << l.coins;
  }
}

}  // namespace
}  // namespace Monopoly
