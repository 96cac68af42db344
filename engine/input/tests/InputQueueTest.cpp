#include <gtest/gtest.h>

#include <limits>

#include "engine/input/Input.h"

namespace eng {
namespace {

// A nan or infinite point from any backend is no place on the screen: it never reaches the
// frame, and a finger already down stays where it was.
TEST(InputQueue, ANonFinitePointNeverReachesTheFrame) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  for (Vec2 bad : {Vec2{nan, 100}, Vec2{100, inf}, Vec2{-inf, nan}}) {
    Input input;
    input.QueueTouch(1, TouchPhase::Began, bad);
    input.QueueMouseMove(bad);
    input.QueueMouseButton(true, bad);
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.GetMouseButtonDown());
    EXPECT_EQ(input.mousePosition().x, 0);

    input.QueueTouch(2, TouchPhase::Began, {10, 20});
    input.BeginFrame();
    input.QueueTouch(2, TouchPhase::Moved, bad);
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].position.x, 10);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Stationary);
  }
}

// Many fingers at once: each event finds its own finger, also after others have lifted.
TEST(InputQueue, EachEventFindsItsFingerAmongMany) {
  Input input;
  for (int id = 0; id < 1000; ++id) input.QueueTouch(id, TouchPhase::Began, {float(id), 0});
  input.BeginFrame();
  for (int id = 0; id < 1000; id += 2) input.QueueTouch(id, TouchPhase::Ended, {float(id), 0});
  input.BeginFrame();
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 500);
  input.QueueTouch(501, TouchPhase::Moved, {501, 50});
  input.BeginFrame();
  for (const Touch& t : input.touches()) {
    EXPECT_EQ(t.id % 2, 1);
    EXPECT_EQ(t.position.y, t.id == 501 ? 50 : 0) << t.id;
    EXPECT_EQ(t.phase, t.id == 501 ? TouchPhase::Moved : TouchPhase::Stationary) << t.id;
  }
}

}  // namespace
}  // namespace eng
