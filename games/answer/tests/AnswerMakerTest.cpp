/*
 * Checks the random makers of the arithmetic duel by drawing from them many times and testing each
 * draw against its rules. Questions are split back into numbers and operator so that the stated
 * result can be recomputed. Answer sets are checked for three different values of similar size,
 * with the right one at the stated index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "games/answer/AnswerGameMg.h"

namespace AnswerGame {
namespace {

// The members are built in this order and destroyed in reverse, so the context outlives the
// engine; each test gets a fresh pair.
class AnswerMakerTest : public ::testing::Test {
 protected:
  dp::AppContext context;
  eng::Engine engine{eng::Engine::Options{}};
};

struct Sum {
  // The operator is kept as a string because the signs take several bytes each in UTF-8.
  int a = 0, b = 0;
  std::string op;
};

// Splits "37＋5" into its two numbers and the operator between them.
Sum Parse(const std::string& title) {
  Sum s;
  // In UTF-8 "37＋5" gives i = 2 and j = 5, so the operator is the three bytes between. The casts
  // matter because isdigit does not accept the negative values such bytes can have as plain char.
  size_t i = 0;
  while (i < title.size() && std::isdigit(static_cast<unsigned char>(title[i]))) ++i;
  size_t j = i;
  while (j < title.size() && !std::isdigit(static_cast<unsigned char>(title[j]))) ++j;
  // stoi throws on an empty string, so a title lacking a number fails the test here.
  s.a = std::stoi(title.substr(0, i));
  s.op = title.substr(i, j - i);
  s.b = std::stoi(title.substr(j));
  return s;
}

TEST_F(AnswerMakerTest, QuestionsFollowTheirOperationsRanges) {
  std::map<std::string, int> seen;
  for (int n = 0; n < 4000; ++n) {
    IAnswerTitle q = AnswerGameMg::InitTitle();
    Sum s = Parse(q.title);
    // stoi would accept leading zeros and ignore trailing text; rebuilding the title catches both.
    ASSERT_EQ(q.title, std::to_string(s.a) + s.op + std::to_string(s.b)) << "no spaces, nothing else";
    ++seen[s.op];
    if (s.op == "\uFF0B") {
      EXPECT_TRUE(s.a >= 1 && s.a < 499 && s.b >= 1 && s.b < 499) << q.title;
      EXPECT_EQ(q.result, s.a + s.b);
    } else if (s.op == "\uFF0D") {
      // Keeping b below a makes the difference at least 1.
      EXPECT_TRUE(s.a >= 2 && s.a < 499 && s.b >= 1 && s.b < s.a) << q.title;
      EXPECT_EQ(q.result, s.a - s.b);
    } else if (s.op == "\u00D7") {
      EXPECT_TRUE(s.a >= 2 && s.a < 31 && s.b >= 1 && s.b < s.a) << q.title;
      EXPECT_EQ(q.result, s.a * s.b);
    } else if (s.op == "\u00F7") {
      // Division always comes out even, by a divisor of at least 10 (the dividend itself gives 1).
      EXPECT_TRUE(s.a >= 20 && s.a < 999 && s.a % 2 == 0) << q.title;
      // An even dividend from 20 up has such a divisor besides itself: its half, as 11 is for 22.
      EXPECT_GE(s.b, 10) << q.title;
      EXPECT_EQ(s.a % s.b, 0) << q.title;
      EXPECT_EQ(q.result, s.a / s.b);
    } else {
      ADD_FAILURE() << "unknown operator in " << q.title;
    }
    EXPECT_GE(q.result, 1) << q.title;
  }
  EXPECT_EQ(seen.size(), 4u);
  // With equal chances the spread is about 27, so 800 lies some seven deviations below the mean
  // and a fair draw practically never fails.
  for (auto& [op, count] : seen) EXPECT_GT(count, 800) << op;  // about 1000 each
}

TEST_F(AnswerMakerTest, AnswersAreDistinctAndLookLikeTheRightOne) {
  // Results from each size class, including the edges of the classes and round hundreds.
  for (int result : {1, 2, 9, 10, 11, 57, 99, 100, 101, 199, 300, 456, 900, 996}) {
    std::set<int> positions;
    for (int n = 0; n < 300; ++n) {
      IAnswerResult r = AnswerGameMg::InitResult(result);
      // This has to stop the test on a bad index, because the next line uses it to read the array.
      ASSERT_TRUE(r.index >= 0 && r.index < 3);
      EXPECT_EQ(r.resultArr[size_t(r.index)], result);
      positions.insert(r.index);
      std::set<int> distinct(r.resultArr.begin(), r.resultArr.end());
      EXPECT_EQ(distinct.size(), 3u) << result;
      for (int i = 0; i < 3; ++i) {
        if (i == r.index) continue;
        int wrong = r.resultArr[size_t(i)];
        if (result >= 100) {
          EXPECT_EQ(wrong / 100, result / 100) << result << " vs " << wrong;
          // For 300 the wrong answers lie in 301 to 399; for 456 they lie in 401 to 499 without
          // 456.
          EXPECT_TRUE(wrong % 100 >= 1 && wrong % 100 != result % 100) << result << " vs " << wrong;
        } else if (result >= 10) {
          EXPECT_TRUE(wrong >= 1 && wrong < 100) << result << " vs " << wrong;
        } else {
          EXPECT_TRUE(wrong >= 1 && wrong < 10) << result << " vs " << wrong;
        }
      }
    }
    EXPECT_EQ(positions.size(), 3u) << "the right answer moves around: " << result;
  }
}

TEST_F(AnswerMakerTest, RandomNumAvoidsTheExcludedAndTheListed) {
  // Only 4 and 7 remain in [1, 10).
  const std::vector<int> list{1, 2, 3, 5, 6, 8};
  std::set<int> drawn;
  // Here 9 is the excluded value and 10 the upper bound, itself never drawn. In 200 fair draws,
  // missing 4 or 7 is practically impossible.
  for (int n = 0; n < 200; ++n) drawn.insert(AnswerGameMg::RandomNum(list, 9, 10));
  EXPECT_EQ(drawn, (std::set<int>{4, 7}));
}

}  // namespace
}  // namespace AnswerGame
