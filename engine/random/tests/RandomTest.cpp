#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/random/Random.h"

namespace eng {
namespace {

std::vector<int> Draw(Random& r, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(r.RangeInclusive(0, 1000000));
  return out;
}

TEST(RandomTest, TheSameSeedGivesTheSameStream) {
  Random a(42), b(42), c(43);
  auto first = Draw(a, 100);
  EXPECT_EQ(first, Draw(b, 100));
  EXPECT_NE(first, Draw(c, 100));
  a.Seed(42);  // reseeding starts the stream again
  EXPECT_EQ(first, Draw(a, 100));
}

// "a ... b" includes both ends; "[a, b)" stops below b; every value in between comes up.
TEST(RandomTest, WholeNumberRangesFollowTheirBrackets) {
  struct Case {
    bool inclusive;
    int lo, hi;
    std::set<int> values;
  } cases[] = {
      {true, 3, 8, {3, 4, 5, 6, 7, 8}},
      {false, 3, 8, {3, 4, 5, 6, 7}},
      {true, 5, 5, {5}},
      {false, 5, 5, {5}},     // an empty range gives its low end
      {false, 5, 2, {5}},
      {true, 8, 3, {3, 4, 5, 6, 7, 8}},  // reversed ends: the same range
      {true, -2, 1, {-2, -1, 0, 1}},
  };
  Random r(7);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.inclusive ? "incl " : "excl ") << c.lo << " " << c.hi);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(c.inclusive ? r.RangeInclusive(c.lo, c.hi) : r.RangeExclusive(c.lo, c.hi));
    EXPECT_EQ(seen, c.values);
  }
  // The extremes of int do not overflow.
  for (int i = 0; i < 100; ++i) {
    int v = r.RangeExclusive(INT_MIN, INT_MAX);
    EXPECT_LT(v, INT_MAX);
    r.RangeInclusive(INT_MIN, INT_MAX);
  }
}

TEST(RandomTest, FloatsStayInsideTheirRange) {
  Random r(11);
  float lo01 = 1, hi01 = 0;
  for (int i = 0; i < 100000; ++i) {
    float v = r.Value01();
    ASSERT_GE(v, 0.f);
    ASSERT_LT(v, 1.f);
    lo01 = std::min(lo01, v);
    hi01 = std::max(hi01, v);
    float f = r.RangeFloat(-2.f, 3.f);
    ASSERT_GE(f, -2.f);
    ASSERT_LE(f, 3.f);
  }
  EXPECT_LT(lo01, 0.001f);
  EXPECT_GT(hi01, 0.999f);
  EXPECT_FLOAT_EQ(r.RangeFloat(4.f, 4.f), 4.f);
  EXPECT_FALSE(r.Chance(0));
  EXPECT_TRUE(r.Chance(1));
}

}  // namespace
}  // namespace eng
