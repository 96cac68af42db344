#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "games/flop/FlopAiMemory.h"
#include "games/flop/FlopGameMg.h"

namespace FlopGame {
namespace {
using T = EFlopCardType;
using S = EFlopCardState;

// A table written as one letter per card: the type is the letter's place in the alphabet
// ('a' = bl, 'b' = fc...); an upper-case letter lies face up, '.' marks a card that has gone.
std::vector<IFlopCardInfo> Table(const std::string& cards, const std::string& types) {
  std::vector<IFlopCardInfo> t;
  for (size_t i = 0; i < cards.size(); ++i) {
    IFlopCardInfo c;
    c.type = T(types[i] - 'a');
    if (cards[i] == '.') {
      c.state = S::Open;
      c.onTable = false;
    } else if (cards[i] == 'U') {
      c.state = S::Open;
    } else if (cards[i] == 'P') {
      c.state = S::Play;
    }
    t.push_back(c);
  }
  return t;
}

FlopAiMemory Remembering(int limit, std::initializer_list<int> cards) {
  FlopAiMemory m(limit);
  for (int c : cards) m.AiRecordFlopCard(c);
  return m;
}

TEST(FlopAiMemory, ForgetsTheTwoOldestPastTheLimitAndRemembersEachCardOnce) {
  auto m = Remembering(8, {0, 1, 2, 3, 2, 4, 5, 6, 7});
  EXPECT_EQ(m.aiFlopCardList(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  m.AiRecordFlopCard(8);  // the ninth card
  EXPECT_EQ(m.aiFlopCardList(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
  m.AiRecordFlopCard(3);
  EXPECT_EQ(m.aiFlopCardList().size(), 7u);
}

TEST(FlopAiMemory, ChoosesAsTheRulesSay) {
  struct Case {
    const char* what;
    std::string cards, types;
    std::initializer_list<int> memory;
    int open;
    std::vector<int> allowed;
  };
  const Case cases[] = {
      // types "abcabc": 0 and 3 are a pair, 1 and 4, 2 and 5
      {"first repeated type, first dealt card", "xxxxxx", "abcabc", {4, 2, 1, 5}, -1, {1}},
      {"repeats ranked by first appearance", "xxxxxx", "abcabc", {2, 1, 4, 5}, -1, {2}},
      {"no repeat: any face-down card", "xxxxxx", "abcabc", {0, 1}, -1, {0, 1, 2, 3, 4, 5}},
      {"fewer than two remembered: nothing", "xxxxxx", "abcabc", {3}, -1, {-1}},
      {"the match of the open card", "Uxxxxx", "abcabc", {5, 3, 0}, 0, {3}},
      {"unknown match: a face-down card", "xUxxxx", "abcabc", {1, 0}, 1, {0, 2, 3, 4, 5}},
      // The first repeated pair has gone: a random card, although another pair is known.
      {"first pair gone", "x.x.xx", "abcbac", {1, 3, 2, 5}, -1, {0, 2, 4, 5}},
      // A chosen card that is still turning gives way to one that rests face down.
      {"first pick still turning", "Pxxxxx", "abcabc", {0, 3}, -1, {1, 2, 3, 4, 5}},
      {"match still turning", "UxxPxx", "abcabc", {3, 0}, 0, {1, 2, 4, 5}},
  };
  eng::Random random(7);
  for (const auto& c : cases) {
    auto m = Remembering(26, c.memory);
    auto table = Table(c.cards, c.types);
    for (int k = 0; k < 40; ++k) {
      int pick = m.Choose(table, c.open, random);
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), pick), c.allowed.end()) << c.what << " -> " << pick;
    }
  }
}

TEST(FlopAiMemory, RandomFlopReachesEveryFaceDownCardAndNothingElse) {
  auto table = Table("xU.xPx", "abcabc");
  eng::Random random(3);
  std::vector<int> hits(table.size(), 0);
  for (int k = 0; k < 300; ++k) {
    int i = FlopAiMemory::RandomFlop(table, random);
    ASSERT_GE(i, 0);
    ++hits[size_t(i)];
  }
  EXPECT_EQ(hits[1] + hits[2] + hits[4], 0);
  for (int i : {0, 3, 5}) EXPECT_GT(hits[size_t(i)], 60);
  EXPECT_EQ(FlopAiMemory::RandomFlop(Table("U.P", "aab"), random), -1);
}

TEST(FlopLayout, RowsOfFourThenTheLastSixInRowsOfThree) {
  // 14 cards: two rows of four (above, then below the middle), then two rows of three.
  EXPECT_EQ(FlopGameMg::CardPlace(0, 14), (eng::Vec2{330, 92}));
  EXPECT_EQ(FlopGameMg::CardPlace(3, 14), (eng::Vec2{801, 92}));
  EXPECT_EQ(FlopGameMg::CardPlace(4, 14), (eng::Vec2{330, -92}));
  EXPECT_EQ(FlopGameMg::CardPlace(8, 14), (eng::Vec2{420, 277}));
  EXPECT_EQ(FlopGameMg::CardPlace(13, 14), (eng::Vec2{734, -277}));
  // 30 cards: six rows of four, the outermost rows of three at ±(92 + 3 × 185).
  EXPECT_EQ(FlopGameMg::CardPlace(24, 30), (eng::Vec2{420, 647}));
  EXPECT_EQ(FlopGameMg::CardPlace(29, 30), (eng::Vec2{734, -647}));
}

}  // namespace
}  // namespace FlopGame
