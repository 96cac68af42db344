#include <gtest/gtest.h>

#include <limits>

#include "engine/input/Input.h"

namespace eng {
namespace {

PadEvent Connect(int device) { return {PadEvent::Connect, device}; }
PadEvent Disconnect(int device) { return {PadEvent::Disconnect, device}; }
PadEvent Button(int device, PadButton b, bool down) { return {PadEvent::Button, device, b, down}; }
PadEvent Axis(int device, PadAxis a, float v) {
  PadEvent e{PadEvent::Axis, device};
  e.axis = a;
  e.value = v;
  return e;
}

// Pads take the lowest free slot: the second stays second when the first leaves, and a pad
// plugged back in takes the free first slot again.
TEST(Gamepads, SlotsFollowThePlugOrderAndStayPut) {
  Input in;
  in.QueuePad(Connect(7));
  in.QueuePad(Connect(3));
  in.QueuePad(Connect(7));  // a repeated announcement is the same pad
  in.BeginFrame();
  ASSERT_EQ(in.pads().size(), 2u);
  EXPECT_EQ(in.padInSlot(1)->device, 7);
  EXPECT_EQ(in.padInSlot(2)->device, 3);

  in.QueuePad(Disconnect(7));
  in.BeginFrame();
  EXPECT_EQ(in.padInSlot(1), nullptr);
  EXPECT_EQ(in.padInSlot(2)->device, 3);

  in.QueuePad(Connect(9));
  in.QueuePad(Connect(11));
  in.BeginFrame();
  EXPECT_EQ(in.padInSlot(1)->device, 9);
  EXPECT_EQ(in.padInSlot(3)->device, 11);
  ASSERT_EQ(in.pads().size(), 3u);
  EXPECT_EQ(in.pads()[0].slot, 1);
  EXPECT_EQ(in.pads()[1].slot, 2);
  EXPECT_EQ(in.pads()[2].slot, 3);
}

TEST(Gamepads, ButtonsReadHeldPressedAndReleasedPerFrame) {
  Input in;
  in.QueuePad(Connect(1));
  in.QueuePad(Button(1, PadButton::South, true));
  in.QueuePad(Button(2, PadButton::South, true));  // not connected: dropped
  in.BeginFrame();
  const Gamepad* pad = in.padInSlot(1);
  ASSERT_NE(pad, nullptr);
  EXPECT_TRUE(pad->GetButton(PadButton::South));
  EXPECT_TRUE(pad->GetButtonDown(PadButton::South));
  EXPECT_EQ(in.pads().size(), 1u);

  in.BeginFrame();
  EXPECT_TRUE(in.padInSlot(1)->GetButton(PadButton::South));
  EXPECT_FALSE(in.padInSlot(1)->GetButtonDown(PadButton::South));

  // Down and up inside one frame still counts as a press.
  in.QueuePad(Button(1, PadButton::South, false));
  in.QueuePad(Button(1, PadButton::East, true));
  in.QueuePad(Button(1, PadButton::East, false));
  in.BeginFrame();
  pad = in.padInSlot(1);
  EXPECT_TRUE(pad->GetButtonUp(PadButton::South));
  EXPECT_TRUE(pad->GetButtonDown(PadButton::East));
  EXPECT_TRUE(pad->GetButtonUp(PadButton::East));
  EXPECT_FALSE(pad->GetButton(PadButton::East));
}

TEST(Gamepads, SticksAreClampedAndIgnoreNonNumbers) {
  Input in;
  in.QueuePad(Connect(1));
  in.QueuePad(Axis(1, PadAxis::LeftX, 0.5f));
  in.QueuePad(Axis(1, PadAxis::LeftY, 3.f));
  in.QueuePad(Axis(1, PadAxis::LeftX, std::numeric_limits<float>::quiet_NaN()));
  in.QueuePad(Axis(1, PadAxis::RightY, -std::numeric_limits<float>::infinity()));
  in.BeginFrame();
  EXPECT_FLOAT_EQ(in.padInSlot(1)->GetAxis(PadAxis::LeftX), 0.5f);
  EXPECT_FLOAT_EQ(in.padInSlot(1)->GetAxis(PadAxis::LeftY), 1.f);
  EXPECT_FLOAT_EQ(in.padInSlot(1)->GetAxis(PadAxis::RightY), 0.f);
}

// A key map like the game's: the south button holds "space", the stick pushed right "d".
std::vector<std::string> TestMap(const Gamepad& p) {
  std::vector<std::string> keys;
  if (p.GetButton(PadButton::South)) keys.push_back("space");
  if (p.GetAxis(PadAxis::LeftX) > 0.5f) keys.push_back("d");
  return keys;
}

TEST(Gamepads, PadKeysReadAsKeyboardKeys) {
  Input in;
  in.SetPadKeyMap(TestMap);
  in.QueuePad(Connect(1));
  in.QueuePad(Button(1, PadButton::South, true));
  in.BeginFrame();
  EXPECT_TRUE(in.GetKeyDown("space"));
  EXPECT_TRUE(in.GetKey("space"));
  in.QueuePad(Axis(1, PadAxis::LeftX, 0.9f));
  in.QueuePad(Button(1, PadButton::South, false));
  in.BeginFrame();
  EXPECT_TRUE(in.GetKeyDown("d"));
  EXPECT_TRUE(in.GetKeyUp("space"));
  EXPECT_FALSE(in.GetKey("space"));

  // A tap inside one frame presses and releases the key in that frame.
  in.QueuePad(Button(1, PadButton::South, true));
  in.QueuePad(Button(1, PadButton::South, false));
  in.BeginFrame();
  EXPECT_TRUE(in.GetKeyDown("space"));
  EXPECT_TRUE(in.GetKeyUp("space"));
  EXPECT_FALSE(in.GetKey("space"));
}

// The same key held by the keyboard and a pad is released only when both let go, in either
// order.
TEST(Gamepads, AKeyHeldTwiceIsReleasedWhenBothLetGo) {
  for (bool keyboardFirst : {true, false}) {
    Input in;
    in.SetPadKeyMap(TestMap);
    in.QueuePad(Connect(1));
    in.QueueKey("space", true);
    in.QueuePad(Button(1, PadButton::South, true));
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyDown("space"));
    if (keyboardFirst) in.QueueKey("space", false);
    else in.QueuePad(Button(1, PadButton::South, false));
    in.BeginFrame();
    EXPECT_TRUE(in.GetKey("space"));
    EXPECT_FALSE(in.GetKeyUp("space"));
    if (keyboardFirst) in.QueuePad(Button(1, PadButton::South, false));
    else in.QueueKey("space", false);
    in.BeginFrame();
    EXPECT_FALSE(in.GetKey("space"));
    EXPECT_TRUE(in.GetKeyUp("space"));
  }
}

// A pad that leaves lets go of its keys; the keyboard's and the other pad's stay held.
TEST(Gamepads, APadThatLeavesReleasesOnlyItsKeys) {
  Input in;
  in.SetPadKeyMap(TestMap);
  in.QueuePad(Connect(1));
  in.QueuePad(Connect(2));
  in.QueuePad(Button(1, PadButton::South, true));
  in.QueuePad(Axis(1, PadAxis::LeftX, 1.f));
  in.QueuePad(Axis(2, PadAxis::LeftX, 1.f));
  in.QueueKey("space", true);
  in.BeginFrame();
  in.QueueKey("space", false);
  in.QueuePad(Disconnect(1));
  in.BeginFrame();
  EXPECT_TRUE(in.GetKeyUp("space"));
  EXPECT_FALSE(in.GetKey("space"));
  EXPECT_TRUE(in.GetKey("d"));  // pad 2 still pushes right
  EXPECT_FALSE(in.GetKeyUp("d"));
  EXPECT_EQ(in.pads().size(), 1u);
}

// Losing focus drops pad buttons and sticks too: their releases will never come.
TEST(Gamepads, ReleaseAllLetsGoOfPads) {
  Input in;
  in.SetPadKeyMap(TestMap);
  in.QueuePad(Connect(1));
  in.QueuePad(Button(1, PadButton::South, true));
  in.QueuePad(Axis(1, PadAxis::LeftX, 1.f));
  in.BeginFrame();
  in.ReleaseAll();
  EXPECT_TRUE(in.GetKeyUp("space"));
  in.BeginFrame();
  EXPECT_FALSE(in.GetKey("space"));
  EXPECT_FALSE(in.GetKey("d"));
  EXPECT_FALSE(in.padInSlot(1)->GetButton(PadButton::South));
  EXPECT_EQ(in.padInSlot(1)->GetAxis(PadAxis::LeftX), 0.f);
}

TEST(Gamepads, NamesRoundTrip) {
  for (int i = 0; i < kPadButtons; ++i) {
    PadButton b{};
    ASSERT_TRUE(PadButtonFromName(PadButtonName(PadButton(i)), b));
    EXPECT_EQ(b, PadButton(i));
  }
  for (int i = 0; i < kPadAxes; ++i) {
    PadAxis a{};
    ASSERT_TRUE(PadAxisFromName(PadAxisName(PadAxis(i)), a));
    EXPECT_EQ(a, PadAxis(i));
  }
  PadButton b{};
  PadAxis a{};
  EXPECT_FALSE(PadButtonFromName("South", b));
  EXPECT_FALSE(PadButtonFromName("", b));
  EXPECT_FALSE(PadAxisFromName("lefttrigger", a));
}

}  // namespace
}  // namespace eng
