/*
 * Drives a slider and a toggle with scripted touches and checks both the value they hold and the
 * child nodes that draw it. The slider's listeners append to values and count downs and ups, so a
 * test can read what was announced as well as the final state. Each touch helper runs a frame, so
 * the expectations after it see the input already processed.
 */
#include "engine/ui/Slider.h"

#include <vector>

#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/tests/UiFixture.h"

namespace eng::test {
namespace {

class SliderTest : public UiFixture {
 protected:
  void SetUp() override {
    slider = UiBuild::MakeSlider("Mode", root(), {0, 0}, {800, 60}, Color::White(), Color::White());
    slider->onValueChanged.Add([this](float v) { values.push_back(v); });
    slider->onDown.Add([this] { ++downs; });
    slider->onUp.Add([this] { ++ups; });
    Frame();
  }
  /// The canvas point at fraction t along the track.
  Vec2 At(float t) {
    Node* n = slider->node();
    // 800 and 30 repeat the size given in SetUp: At(0.25) lies 200 units from the left edge at
    // half height, and a t above 1 lies beyond the track.
    return n->TransformPoint(n->rectMin() + Vec2{800 * t, 30});
  }
  Slider* slider = nullptr;
  std::vector<float> values;
  int downs = 0, ups = 0;
};

TEST_F(SliderTest, TapOnTheTrackJumpsAndDragFollows) {
  Down(0, At(0.25f));
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  EXPECT_EQ(downs, 1);
  Drag(0, At(0.25f), At(0.74f), 6);
  EXPECT_NEAR(slider->value(), 0.74f, 1e-4f);
  Move(0, At(1.5f));
  EXPECT_FLOAT_EQ(slider->value(), 1) << "clamped to the range";
  Up(0, At(1.5f));
  EXPECT_EQ(ups, 1);
  ASSERT_FALSE(values.empty());
  EXPECT_FLOAT_EQ(values.back(), 1);
}

TEST_F(SliderTest, FillAndHandleTrackTheValue) {
  slider->SetValue(0.5f);
  Node* fill = slider->node()->Find("Fill");
  Node* handle = slider->node()->Find("Handle");
  EXPECT_NEAR(fill->size().x, 400, 1e-3f);
  EXPECT_NEAR(Centre(handle).x, At(0.5f).x, 1e-3f);
  slider->SetValue(0);
  EXPECT_NEAR(fill->size().x, 0, 1e-3f);
}

TEST_F(SliderTest, GrabbingTheHandleKeepsTheFingersOffset) {
  slider->SetValue(0.5f);
  values.clear();
  // 30 units off centre is fraction 0.5375. The 80-unit move adds 80 / 800 = 0.1 to the value,
  // giving 0.6 and not the 0.6375 under the finger.
  Vec2 onHandle = At(0.5f) + Vec2{30, 0};
  Down(0, onHandle);
  EXPECT_FLOAT_EQ(slider->value(), 0.5f) << "no jump when grabbing the handle off-centre";
  Move(0, onHandle + Vec2{80, 0});
  EXPECT_NEAR(slider->value(), 0.6f, 1e-4f);
  Up(0, onHandle + Vec2{80, 0});
}

TEST_F(SliderTest, ValueSetByCodeNotifiesOnlyOnChangeAndRangeClamps) {
  slider->SetRange(0, 10);
  slider->SetValue(4);
  slider->SetValue(4);
  slider->SetValueWithoutNotify(6);
  slider->SetValue(42);
  // The second 4 changes nothing, 6 is set silently, and 42 is clamped to 10 before it is
  // announced.
  EXPECT_EQ(values, (std::vector<float>{4, 10}));
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
}

class ToggleTest : public UiFixture {};

TEST_F(ToggleTest, TapFlipsAndShowsTheCheckmark) {
  Toggle* t = UiBuild::MakeToggle("Sound", root(), {0, 0}, {120, 120}, Color::White(), Color::Black());
  std::vector<bool> seen;
  t->onValueChanged.Add([&](bool on) { seen.push_back(on); });
  Frame();
  Node* mark = t->node()->Find("Checkmark");
  EXPECT_FALSE(mark->activeSelf());
  Tap(Centre(t->node()));
  EXPECT_TRUE(t->isOn());
  EXPECT_TRUE(mark->activeSelf());
  Tap(Centre(t->node()));
  // The tap after this must leave no third entry in seen.
  t->SetInteractable(false);
  Tap(Centre(t->node()));
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace eng::test
