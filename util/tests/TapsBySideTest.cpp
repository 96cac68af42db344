/*
 * Checks how TapsBySide turns one frame's input into taps for red and blue. Presses are queued
 * first, a frame is begun, and a TapsBySide built after that reads them and gives counts or a
 * list. The first test varies place, device and the computer's side, the second follows one press
 * over several frames, and the last runs a whole engine with controls inside and outside the play
 * field.
 */
#include "util/TapsBySide.h"

#include <gtest/gtest.h>

#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuild.h"

namespace dp {
namespace {

// One queued press of a test case. Finger and mouse kinds use the position, Key uses only the key
// name.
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
    // A new Input for each case, so no key, button or finger stays down from the one before.
    eng::Input input;
    int finger = 0;
    for (const Press& p : c.presses) {
      switch (p.kind) {
        // Every finger gets its own id; with a shared id, three fingers at once could not be told
        // apart.
        case Press::Finger: input.QueueTouch(++finger, eng::TouchPhase::Began, p.at); break;
        case Press::FingerUpSameFrame:
          input.QueueTouch(++finger, eng::TouchPhase::Began, p.at);
          input.QueueTouch(finger, eng::TouchPhase::Ended, p.at);
          break;
        case Press::Mouse: input.QueueMouseButton(true, p.at); break;
        case Press::Key: input.QueueKey(p.key, true); break;
      }
    }
    // Queued events count as this frame's presses only once the frame has begun, so this must come
    // before TapsBySide is built.
    input.BeginFrame();
    TapsBySide taps(input, c.blueIsAi);
    EXPECT_EQ(taps.Count(true), c.red);
    EXPECT_EQ(taps.Count(false), c.blue);
    // Holds for key taps too: the point a tap carries lies in the half of the side it is credited
    // to.
    for (const SideTap& t : taps.taps()) EXPECT_EQ(t.red, TapsBySide::IsRedHalf(t.point));
  }
}

TEST(TapsBySideTest, AHeldFingerOrKeyIsOnePressOnly) {
  eng::Input input;
  input.QueueTouch(1, eng::TouchPhase::Began, {500, 300});
  input.QueueKey("return", true);
  input.BeginFrame();
  int seen = 0;
  // Red adds 1 and blue 10, so a total of 11 means exactly one tap for each side.
  for (const SideTap& t : TapsBySide(input).taps()) seen += t.red ? 1 : 10;  // a temporary is safe to loop over
  EXPECT_EQ(seen, 11);
  input.QueueTouch(1, eng::TouchPhase::Moved, {520, 320});
  input.BeginFrame();
  // The finger has moved and return is still down, but neither began in this frame, so there is no
  // tap. The release below gives none either.
  EXPECT_TRUE(TapsBySide(input).taps().empty());
  input.QueueTouch(1, eng::TouchPhase::Ended, {520, 320});
  input.BeginFrame();
  EXPECT_TRUE(TapsBySide(input).taps().empty());
}

// A control over the game (the exit control, a dialog's button) keeps its presses; the game's
// own controls and its pictures do not.
TEST(TapsBySideTest, APressAControlOutsideThePlayFieldTookIsNoTap) {
  AppContext context;
  eng::Log::SetQuiet(true);
  eng::Engine engine{eng::Engine::Options{}};
  eng::Node* root = engine.scene().root();
  eng::Node* field = eng::UiBuild::MakeStretched("Field", root);
  // PlayField marks the node whose controls belong to the game: a press on a button below it still
  // counts as a tap.
  field->AddComponent<PlayField>();
  eng::UiBuild::MakeButton("GameButton", field, {0, 600}, {200, 200}, eng::Color::White());
  eng::UiBuild::MakeImage("Picture", field, {300, 600}, {200, 200});
  eng::UiBuild::MakeButton("Exit", root, {-400, 0}, {110, 110}, eng::Color::White());
  const eng::Vec2 centre = eng::Engine::CanvasSize() * 0.5f;
  // The exit button is 110 high and centred on the middle line, so 30 above and 30 below are both
  // on it, one in each side's half.
  const eng::Vec2 exitBlue = centre + eng::Vec2{-400, 30}, exitRed = centre + eng::Vec2{-400, -30};

  struct Case {
    const char* name;
    eng::Vec2 at;
    enum { Finger, FingerUpSameFrame, Mouse } how;
    int red, blue;
  };
  // The button reaches 55 to each side of its centre, so a press 70 to the right misses it and
  // counts for blue. The game's own button and picture sit 600 above the centre, in blue's half.
  const Case cases[] = {
      {"finger on the control, blue's part", exitBlue, Case::Finger, 0, 0},
      {"finger on the control, red's part", exitRed, Case::Finger, 0, 0},
      {"down and up inside one frame on the control", exitBlue, Case::FingerUpSameFrame, 0, 0},
      {"mouse on the control", exitBlue, Case::Mouse, 0, 0},
      {"just beside the control", exitBlue + eng::Vec2{70, 0}, Case::Finger, 0, 1},
      {"the game's own button", centre + eng::Vec2{0, 600}, Case::Finger, 0, 1},
      {"the game's picture", centre + eng::Vec2{300, 600}, Case::FingerUpSameFrame, 0, 1},
  };
  engine.Frame(1.f / 60);
  int finger = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& input = engine.input();
    ++finger;
    if (c.how == Case::Mouse) input.QueueMouseButton(true, c.at);
    else input.QueueTouch(finger, eng::TouchPhase::Began, c.at);
    // Queued before the frame runs, so the press and its release fall into the same frame.
    if (c.how == Case::FingerUpSameFrame) input.QueueTouch(finger, eng::TouchPhase::Ended, c.at);
    engine.Frame(1.f / 60);
    TapsBySide taps(input);
    EXPECT_EQ(taps.Count(true), c.red);
    EXPECT_EQ(taps.Count(false), c.blue);
    // Releases what is still down, so the next case starts with a new press. The finger that went
    // up in the same frame needs nothing here.
    if (c.how == Case::Mouse) input.QueueMouseButton(false, c.at);
    else if (c.how == Case::Finger) input.QueueTouch(finger, eng::TouchPhase::Ended, c.at);
    engine.Frame(1.f / 60);
  }
}

}  // namespace
}  // namespace dp
