/*
 * Runs an Animator inside a real Engine, frame by frame, and checks both the recorded event names
 * and the node's position. The clips write their own time into the position, x for walk and y for
 * jump, so a wrong state time shows up as a wrong coordinate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {
namespace {

constexpr float kFrame = 1.f / 60;

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    node = Node::Create("hero");
    animator = node->AddComponent<Animator>();
    // A clip that moves the node one unit per second, so the pose shows the state's time.
    animator->AddState({"walk", 1.f, true, [](Node* n, float s) { n->SetLocalPosition({s, 0}); },
                        {{0.5f, "step"}, {0.f, "start"}}});
    // "land" sits exactly at the duration, so it has to fire in the finishing frame, ahead of
    // "end".
    animator->AddState({"jump", 0.5f, false, [](Node* n, float s) { n->SetLocalPosition({0, s}); },
                        {{0.25f, "air"}, {0.5f, "land"}}});
    animator->onEvent.Add([this](const std::string& e) { events.push_back(e); });
  }
  void Seconds(float s) {
    // Adding 0.5 rounds to the nearest whole frame, so a product just under 15 still runs 15
    // frames.
    for (int i = 0, n = int(s * 60 + 0.5f); i < n; ++i) engine.Frame(kFrame);
  }
  using Events = std::vector<std::string>;

  Engine engine{Engine::Options{}};
  Node* node = nullptr;
  Animator* animator = nullptr;
  Events events;
};

TEST_F(AnimatorTest, LoopingStateFiresItsEventsOncePerPass) {
  animator->Play("walk");
  Seconds(0.25f);
  // "start" is listed after "step" in the clip but comes first, because AddState sorts by time.
  EXPECT_EQ(events, (Events{"start"}));
  Seconds(1.f);
  EXPECT_EQ(events, (Events{"start", "step", "start"}));
  // 75 frames make 1.25 s, which is 0.25 s into the second pass.
  EXPECT_NEAR(node->localPosition().x, 0.25f, 1e-3);
  EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-3);
  EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(AnimatorTest, OnceStateEndsWithItsLastEventThenEnd) {
  animator->Play("jump");
  Seconds(0.25f);
  EXPECT_EQ(events, (Events{"air"}));
  Seconds(1.f);
  EXPECT_EQ(events, (Events{"air", "land", "end"}));
  EXPECT_FALSE(animator->IsPlaying());
  // Exact equality holds because the final time is set to the duration itself, not summed from
  // frames.
  EXPECT_EQ(node->localPosition().y, 0.5f);  // holds its last pose
  EXPECT_EQ(animator->current(), "jump");
}

TEST_F(AnimatorTest, LongFrameStillFiresEveryPass) {
  animator->Play("walk");
  engine.Frame(1.f / 3);  // the longest frame the clock allows
  engine.Frame(1.f / 3);
  engine.Frame(1.f / 3);
  engine.Frame(1.f / 3);
  // Four thirds of a second wrap the clip once and end about 0.33 s into the second pass, short of
  // its "step" at 0.5.
  EXPECT_EQ(events, (Events{"start", "step", "start"}));
}

TEST_F(AnimatorTest, SpeedAndUnscaledTime) {
  animator->speed = 2;
  animator->Play("jump");
  Seconds(0.25f);
  // At speed 2, a quarter second covers the whole 0.5 s jump.
  EXPECT_EQ(events, (Events{"air", "land", "end"}));

  events.clear();
  engine.time().SetTimeScale(0);
  animator->Play("jump");
  Seconds(0.5f);
  // A zero time scale gives a zero step, and Update returns before firing anything.
  EXPECT_TRUE(events.empty());
  animator->unscaled = true;
  Seconds(0.25f);
  EXPECT_EQ(events, (Events{"air", "land", "end"}));
}

TEST_F(AnimatorTest, UnknownStateLogsAndKeepsTheCurrentOne) {
  std::vector<std::string> logged;
  Log::SetSink([&](LogLevel, const std::string& msg) { logged.push_back(msg); });
  animator->Play("walk");
  Seconds(0.25f);
  animator->Play("fly");
  // The sink refers to a local vector, so it is removed before the ASSERT below can leave the test
  // early.
  Log::SetSink(nullptr);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("fly"), std::string::npos);
  EXPECT_EQ(animator->current(), "walk");
  Seconds(0.25f);
  // Half a second in total: the failed Play did not rewind the walk.
  EXPECT_NEAR(node->localPosition().x, 0.5f, 1e-3);
}

TEST_F(AnimatorTest, HandlerMayPlayAnotherState) {
  animator->onEvent.Add([this](const std::string& e) {
    if (e == "air") animator->Play("walk");
  });
  animator->Play("jump");
  Seconds(0.5f);
  // "land" and "end" belonged to the jump that was cut short.
  EXPECT_EQ(events, (Events{"air", "start"}));
  EXPECT_EQ(animator->current(), "walk");
}

TEST_F(AnimatorTest, StopFreezesThePose) {
  animator->Play("walk");
  Seconds(0.25f);
  animator->Stop();
  Seconds(0.5f);
  EXPECT_NEAR(node->localPosition().x, 0.25f, 1e-3);
  EXPECT_EQ(events, (Events{"start"}));
}

}  // namespace
}  // namespace eng
