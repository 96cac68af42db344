#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "engine/Engine.h"

namespace app {
namespace {

// A recorded pad line reads back as the very event it was written from, stick values to the
// last bit, so a replay presses and pushes exactly what the player did.
TEST(PadLine, WrittenLinesReadBackAsTheSameEvents) {
  const float values[] = {-1.f, 1.f, 0.f, 0.123456789f, -1.f / 32767, 0.99996948f, 1e-30f};
  std::string text;
  auto add = [&text](int number, const eng::PadEvent& e) { text += "0 " + InputScript::PadLine(number, e) + "\n"; };
  add(0, {eng::PadEvent::Connect, 0});
  add(7, {eng::PadEvent::Connect, 0});
  for (int b = 0; b < eng::kPadButtons; ++b) add(0, {eng::PadEvent::Button, 0, eng::PadButton(b), true});
  for (int a = 0; a < eng::kPadAxes; ++a) {
    eng::PadEvent e{eng::PadEvent::Axis, 0};
    e.axis = eng::PadAxis(a);
    e.value = values[a];
    add(7, e);
  }
  EXPECT_EQ(InputScript::PadLine(3, {eng::PadEvent::Button, 0, eng::PadButton::DpadLeft, false}), "pad 3 button dpleft up");
  EXPECT_EQ(InputScript::PadLine(2, {eng::PadEvent::Disconnect, 0}), "pad 2 disconnect");

  InputScript script;
  std::string error;
  ASSERT_TRUE(script.Parse(text, error)) << error << "\n" << text;
  eng::Engine engine{eng::Engine::Options{}};
  script.Feed(engine);
  engine.input().BeginFrame();
  const auto& pads = engine.input().pads();
  ASSERT_EQ(pads.size(), 2u);
  EXPECT_EQ(pads[0].device, InputScript::PadDevice(0));
  EXPECT_EQ(pads[1].device, InputScript::PadDevice(7));
  for (int b = 0; b < eng::kPadButtons; ++b) EXPECT_TRUE(pads[0].GetButton(eng::PadButton(b))) << b;
  for (int a = 0; a < eng::kPadAxes; ++a) EXPECT_EQ(pads[1].GetAxis(eng::PadAxis(a)), values[a]) << a;

  // Every value a pad can send survives the trip.
  for (float v : values) {
    eng::PadEvent e{eng::PadEvent::Axis, 0};
    e.value = v;
    const std::string line = InputScript::PadLine(0, e);
    const float back = std::stof(line.substr(line.rfind(' ') + 1));
    EXPECT_EQ(back, v) << line;
  }
}

}  // namespace
}  // namespace app
