#include <gtest/gtest.h>

#include "engine/time/Time.h"

namespace eng {
namespace {

TEST(TimeTest, FixedStepsCatchGameTimeUpWithTheFrames) {
  struct Case {
    float frame;
    int frames;
    int steps;  // in total over the frames
  } cases[] = {
      {1.f / 60, 60, 50},   // 1 s
      {1.f / 144, 144, 50}, // 1 s at a high frame rate: most frames take no step
      {1.f / 20, 20, 50},   // 1 s at 20 fps: two or three steps a frame
      {0.02f, 100, 100},    // exactly one a frame, never dropping one to rounding
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    Time t;
    int steps = 0;
    for (int i = 0; i < c.frames; ++i) steps += t.BeginFrame(c.frame);
    EXPECT_EQ(steps, c.steps);
    EXPECT_NEAR(t.time(), c.frame * c.frames, 1e-4);
    EXPECT_EQ(t.frameCount(), c.frames);
  }
}

TEST(TimeTest, ALongFrameCountsAsAThirdOfASecondAtMost) {
  Time t;
  EXPECT_EQ(t.BeginFrame(5.f), 16);  // 1/3 s is 16 steps of 0.02 s, the rest carries over
  EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 1.f / 3);
  EXPECT_FLOAT_EQ(t.deltaTime(), 1.f / 3);
  EXPECT_NEAR(t.unscaledTime(), 1.0 / 3, 1e-6);
  EXPECT_EQ(t.BeginFrame(-1.f), 0);  // a clock that runs backwards is no time at all
  EXPECT_FLOAT_EQ(t.deltaTime(), 0);
}

TEST(TimeTest, TheTimeScaleScalesGameTimeOnly) {
  Time t;
  t.SetTimeScale(0.5f);
  int steps = 0;
  for (int i = 0; i < 60; ++i) steps += t.BeginFrame(1.f / 60);
  EXPECT_NEAR(t.time(), 0.5, 1e-4);
  EXPECT_NEAR(t.unscaledTime(), 1.0, 1e-4);
  EXPECT_EQ(steps, 25);
  EXPECT_FLOAT_EQ(t.deltaTime(), 0.5f / 60);
  EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 1.f / 60);

  t.SetTimeScale(-2);  // no negative time
  EXPECT_FLOAT_EQ(t.timeScale(), 0);
  EXPECT_EQ(t.BeginFrame(1.f / 60), 0);
  EXPECT_NEAR(t.time(), 0.5, 1e-4);
}

TEST(TimeTest, DeltaTimeIsTheFixedStepInsideFixedSteps) {
  Time t;
  t.BeginFrame(0.05f);
  t.EnterFixedStep(true);
  EXPECT_TRUE(t.inFixedStep());
  EXPECT_FLOAT_EQ(t.deltaTime(), Time::kFixedDelta);
  t.EnterFixedStep(false);
  EXPECT_FLOAT_EQ(t.deltaTime(), 0.05f);
}

}  // namespace
}  // namespace eng
