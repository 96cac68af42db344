#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/AnimationCurve.h"

namespace eng {
namespace {

struct CurveCase {
  const char* what;
  AnimationCurve curve;
  float time;
  float expected;
};

TEST(AnimationCurve, EvaluatesHermiteBetweenKeysAndHoldsOutside) {
  const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  // A rise with a steep start: out-slope 3 at 0, in-slope 0 at 1.
  const AnimationCurve steep({{0, 0, 0, 3}, {1, 1, 0, 0}});
  // Keys given out of order are sorted; three keys make two spans.
  const AnimationCurve hill({{1, 1, 0, 0}, {0, 0, 0, 0}, {2, 0, 0, 0}});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const CurveCase cases[] = {
      {"no keys is zero", AnimationCurve(), 0.5f, 0},
      {"one key everywhere", AnimationCurve({{0.3f, 7, 1, 1}}), -5, 7},
      {"line at its start", line, 0, 0},
      {"line in the middle", line, 0.5f, 2.5f},
      {"line at its end", line, 2, 10},
      {"held before the first key", line, -1, 0},
      {"held after the last key", line, 99, 10},
      {"ease is flat at its start", ease, 0.1f, 0.028f},  // 3t^2 - 2t^3
      {"ease is half way at the middle", ease, 0.5f, 0.5f},
      {"ease near its end", ease, 0.9f, 0.972f},
      {"an out-slope rises early", steep, 0.25f, 0.578125f},  // 3 h10 + h01, above the line
      {"unsorted keys: rising span", hill, 0.5f, 0.5f},
      {"unsorted keys: the top", hill, 1, 1},
      {"unsorted keys: falling span", hill, 1.5f, 0.5f},
      {"not a number lands on the first key", line, nan, 0},
  };
  for (const CurveCase& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurve, KeysStaySortedAndAKeyAtTheSameTimeReplacesTheOld) {
  AnimationCurve c;
  EXPECT_TRUE(c.empty());
  EXPECT_EQ(c.AddKey(1, 5), 0);
  EXPECT_EQ(c.AddKey(0, 2), 0);
  EXPECT_EQ(c.AddKey(0.5f, 3), 1);
  EXPECT_EQ(c.AddKey(1, 6), 2);
  ASSERT_EQ(c.length(), 3);
  EXPECT_FLOAT_EQ(c.keys()[0].value, 2);
  EXPECT_FLOAT_EQ(c.keys()[2].value, 6);
  EXPECT_FLOAT_EQ(c.Evaluate(2), 6);
  // Copying keys from another curve (a motion replacing a layout's curve).
  c.SetKeys(AnimationCurve::Linear(0, 1, 1, 0).keys());
  EXPECT_EQ(c.length(), 2);
  EXPECT_NEAR(c.Evaluate(0.25f), 0.75f, 1e-6f);
}

}  // namespace
}  // namespace eng
