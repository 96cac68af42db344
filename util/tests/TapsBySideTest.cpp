#include "util/TapsBySide.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace dp {
namespace {

struct Press {
  enum Kind { Finger, FingerUpSameFrame, Mouse, Key } kind;
  eng::Vec2 at;
  const char* key = "";
};

TEST(TapsBySideTest, SplitsTheFramesPressesAtTheMiddle) {
  struct Case {
    const char* name;
    std::vector<Press> presses;
    bool blueIsAi;
    int red, blue;
  };
  const Case cases[] = {
      {"finger in each half", {{Press::Finger, {500, 300}}, {Press::Finger, {500, 2100}}}, false, 1, 1},
      {"the middle line is blue's", {{Press::Finger, {500, 1218}}, {Press::Finger, {500, 1217.9f}}}, false, 1, 1},
      {"down and up inside one frame", {{Press::FingerUpSameFrame, {500, 300}}}, false, 1, 0},
      {"mouse press", {{Press::Mouse, {10, 2400}}}, false, 0, 1},
      {"action keys", {{Press::Key, {}, "space"}, {Press::Key, {}, "return"}}, false, 1, 1},
      {"a direction key is no tap", {{Press::Key, {}, "w"}}, false, 0, 0},
      {"the computer's half takes nothing",
       {{Press::Finger, {500, 2100}}, {Press::Key, {}, "return"}, {Press::Mouse, {9, 2000}}, {Press::Finger, {5, 5}}},
       true, 1, 0},
      {"three fingers at once", {{Press::Finger, {1, 1}}, {Press::Finger, {2, 2}}, {Press::Finger, {3, 3}}}, false, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Input input;
    int finger = 0;
    for (const Press& p : c.presses) {
      switch (p.kind) {
        case Press::Finger: input.QueueTouch(++finger, eng::TouchPhase::Began, p.at); break;
        case Press::FingerUpSameFrame:
          input.QueueTouch(++finger, eng::TouchPhase::Began, p.at);
          input.QueueTouch(finger, eng::TouchPhase::Ended, p.at);
          break;
        case Press::Mouse: input.QueueMouseButton(true, p.at); break;
        case Press::Key: input.QueueKey(p.key, true); break;
      }
    }
    input.BeginFrame();
    TapsBySide taps(input, c.blueIsAi);
    EXPECT_EQ(taps.Count(true), c.red);
    EXPECT_EQ(taps.Count(false), c.blue);
    for (const SideTap& t : taps.taps()) EXPECT_EQ(t.red, TapsBySide::IsRedHalf(t.point));
  }
}

TEST(TapsBySideTest, AHeldFingerOrKeyIsOnePressOnly) {
  eng::Input input;
  input.QueueTouch(1, eng::TouchPhase::Began, {500, 300});
  input.QueueKey("return", true);
  input.BeginFrame();
  int seen = 0;
  for (const SideTap& t : TapsBySide(input).taps()) seen += t.red ? 1 : 10;  // a temporary is safe to loop over
  EXPECT_EQ(seen, 11);
  input.QueueTouch(1, eng::TouchPhase::Moved, {520, 320});
  input.BeginFrame();
  EXPECT_TRUE(TapsBySide(input).taps().empty());
  input.QueueTouch(1, eng::TouchPhase::Ended, {520, 320});
  input.BeginFrame();
  EXPECT_TRUE(TapsBySide(input).taps().empty());
}

}  // namespace
}  // namespace dp
