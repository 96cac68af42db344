/*
 * Checks how a finger's queued events turn into one phase per frame, what ReleaseAll leaves
 * behind, and that a tap within one frame reaches a button. The table cases feed Input directly,
 * one BeginFrame per step, and compare the touch that results. The last test sends the same kind
 * of tap through the whole engine and counts the button's callbacks.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/tests/UiFixture.h"

namespace eng::test {
namespace {

// When present is false the loop stops before reading phase and began, so their values in such a
// step are mere fillers.
struct Step {
  std::vector<TouchPhase> queued;  ///< events for finger 1 before this frame
  bool present;
  TouchPhase phase;
  bool began;
};

TEST(TouchPhaseTest, PhasesAcrossFrames) {
  struct Case {
    const char* name;
    std::vector<Step> frames;
  };
  using P = TouchPhase;
  // In the second case Began and Ended arrive together: the touch is listed for that frame with
  // phase Ended and began still true, and is gone in the next.
  const Case cases[] = {
      {"down, rest, up",
       {{{P::Began}, true, P::Began, true}, {{}, true, P::Stationary, false}, {{P::Ended}, true, P::Ended, false},
        {{}, false, P::Ended, false}}},
      {"down and up inside one frame",
       {{{P::Began, P::Ended}, true, P::Ended, true}, {{}, false, P::Ended, false}}},
      {"down, moved and up inside one frame",
       {{{P::Began, P::Moved, P::Ended}, true, P::Ended, true}, {{}, false, P::Ended, false}}},
      {"down and moved in one frame stays a press", {{{P::Began, P::Moved}, true, P::Began, true}}},
      {"move", {{{P::Began}, true, P::Began, true}, {{P::Moved}, true, P::Moved, false}}},
      {"up of an unseen finger", {{{P::Ended}, false, P::Ended, false}}},
      {"a repeated down of a held finger is no new press",
       {{{P::Began}, true, P::Began, true}, {{P::Began}, true, P::Stationary, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh Input for each case keeps a finger left down by one from leaking into the next.
    Input input;
    int frame = 0;
    for (const Step& s : c.frames) {
      SCOPED_TRACE(frame++);
      // The point never changes, so the "move" case also shows that a Moved event sets the phase
      // without any distance travelled.
      for (TouchPhase p : s.queued) input.QueueTouch(1, p, {100, 200});
      input.BeginFrame();
      // This must be an ASSERT: touches()[0] below would read past the end of an empty list.
      ASSERT_EQ(input.touchCount(), s.present ? 1 : 0);
      if (!s.present) continue;
      EXPECT_EQ(input.touches()[0].phase, s.phase);
      EXPECT_EQ(input.touches()[0].began, s.began);
    }
  }
}

TEST(TouchPhaseTest, ReleaseAllEndsEveryFingerAndKey) {
  Input input;
  input.QueueTouch(1, TouchPhase::Began, {10, 10});
  input.QueueTouch(2, TouchPhase::Began, {20, 20});
  input.QueueKey("space", true);
  input.BeginFrame();
  // The releases show at once, without a BeginFrame; the next one then removes the ended touches.
  input.ReleaseAll();
  for (const Touch& t : input.touches()) EXPECT_EQ(t.phase, TouchPhase::Ended);
  EXPECT_TRUE(input.GetKeyUp("space"));
  input.BeginFrame();
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_FALSE(input.GetKey("space"));
}

class SameFrameTapTest : public UiFixture {};

TEST_F(SameFrameTapTest, FingerDownAndUpInOneFramePressesAButton) {
  Button* button = UiBuild::MakeButton("Go", root(), {0, 0}, {300, 150}, Color::White(), "GO");
  int downs = 0, ups = 0, clicks = 0;
  button->onDown.Add([&] { ++downs; });
  button->onUp.Add([&] { ++ups; });
  button->onClick.Add([&] { ++clicks; });
  Frame();
  Vec2 c = Centre(button->node());
  // Both events are queued before a single frame, so the UI meets a touch that has already ended,
  // with began as the sign of its press.
  engine_.input().QueueTouch(3, TouchPhase::Began, c);
  engine_.input().QueueTouch(3, TouchPhase::Ended, c);
  Frame();
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 1);
  Frame(2);  // the finger is gone: nothing arrives twice
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace eng::test
