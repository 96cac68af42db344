/*
 * Tests buttons by feeding touches and mouse events through the engine's input and event system,
 * then checking signals, looks and press ownership. Each test starts with a 300 by 150 button in
 * the middle of the root, whose signals are counted. Other widgets are laid over or beside it to
 * see which one takes a pointer.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/tests/UiFixture.h"

namespace eng::test {
namespace {

// The handlers capture this, so a Counts must stay in place for as long as its button can signal.
struct Counts {
  int clicks = 0, downs = 0, ups = 0;
  void Watch(Button* b) {
    b->onClick.Add([this] { ++clicks; });
    b->onDown.Add([this] { ++downs; });
    b->onUp.Add([this] { ++ups; });
  }
};

class ButtonTest : public UiFixture {
 protected:
  void SetUp() override {
    button = UiBuild::MakeButton("Go", root(), {0, 0}, {300, 150}, Color::White(), "GO");
    counts.Watch(button);
    Frame();
  }
  Vec2 centre() { return Centre(button->node()); }
  Button* button = nullptr;
  Counts counts;
};

TEST_F(ButtonTest, ClicksOnlyWhenReleasedInsideAfterPressInside) {
  struct Case {
    const char* name;
    Vec2 down, up;
    int clicks;
  };
  // The button reaches 150 to each side, so an offset of 40 stays on it and 400 is well off it.
  Vec2 c = centre();
  const Case cases[] = {
      {"inside", c, c + Vec2{40, 0}, 1},
      {"released outside", c, c + Vec2{400, 0}, 0},
      {"pressed outside", c + Vec2{400, 0}, c, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The counter runs on through the cases, so each one compares with its value from before.
    int before = counts.clicks;
    Down(0, k.down);
    Move(0, k.up);
    Up(0, k.up);
    EXPECT_EQ(counts.clicks - before, k.clicks);
  }
}

TEST_F(ButtonTest, PressShrinksAndDarkensAndReleaseRestores) {
  Graphic* g = button->targetGraphic();
  Down(0, centre());
  EXPECT_FLOAT_EQ(button->node()->localScale().x, Button::kPressedScale);
  EXPECT_EQ(g->stateTint(), Button::kPressedTint);
  EXPECT_EQ(counts.downs, 1);
  // Sliding off takes the pressed look away while the finger is still down.
  Move(0, centre() + Vec2{500, 0});
  EXPECT_FLOAT_EQ(button->node()->localScale().x, 1);
  Move(0, centre());
  EXPECT_FLOAT_EQ(button->node()->localScale().x, Button::kPressedScale);
  Up(0, centre());
  EXPECT_FLOAT_EQ(button->node()->localScale().x, 1);
  EXPECT_EQ(g->stateTint(), Color::White());
  EXPECT_EQ(counts.ups, 1);
  // Sliding off and back within one press still ends in a click.
  EXPECT_EQ(counts.clicks, 1);
}

TEST_F(ButtonTest, PressNearTheEdgeStaysPressed) {
  // The pressed button is smaller; a finger near its edge must not make it flicker.
  Vec2 nearEdge = centre() + Vec2{145, 0};
  // 145 lies within the half width of 150 at full size, but a button scaled below about 0.967 no
  // longer reaches it. The extra frames give a flicker time to show.
  Down(0, nearEdge);
  Frame(3);
  EXPECT_FLOAT_EQ(button->node()->localScale().x, Button::kPressedScale);
  Up(0, nearEdge);
  EXPECT_EQ(counts.clicks, 1);
}

TEST_F(ButtonTest, TwoFingersOnTwoButtonsAreIndependent) {
  // Centred 600 higher, with half heights of 75, the two buttons do not overlap.
  Button* other = UiBuild::MakeButton("Other", root(), {0, 600}, {300, 150}, Color::White());
  Counts otherCounts;
  otherCounts.Watch(other);
  Frame();
  Down(1, centre());
  Down(2, Centre(other->node()));
  EXPECT_TRUE(button->isPressed());
  EXPECT_TRUE(other->isPressed());
  Up(2, Centre(other->node()));
  EXPECT_EQ(otherCounts.clicks, 1);
  EXPECT_TRUE(button->isPressed()) << "the other finger still holds the first button";
  EXPECT_EQ(counts.ups, 0);
  // The release 500 above the centre is past the first button's edge at 75 and short of the
  // other's at 525, so it counts as an up but no click.
  Up(1, centre() + Vec2{0, 500});
  EXPECT_EQ(counts.ups, 1);
  EXPECT_EQ(counts.clicks, 0);
}

TEST_F(ButtonTest, NotInteractableIgnoresPointers) {
  button->SetInteractable(false);
  Tap(centre());
  EXPECT_EQ(counts.clicks + counts.downs, 0);
  EXPECT_EQ(button->targetGraphic()->stateTint(), Button::kDisabledTint);
}

TEST_F(ButtonTest, CanvasGroupNotInteractableBlocksClickButCatchesTheTap) {
  // Made after the fixture's button and placed over it, the inner button is the one a tap at the
  // centre meets first.
  Node* panel = UiBuild::MakeStretched("Panel", root());
  auto* group = panel->AddComponent<CanvasGroup>();
  Button* inside = UiBuild::MakeButton("Inside", panel, {0, 0}, {300, 150}, Color::White());
  Counts insideCounts;
  insideCounts.Watch(inside);
  group->SetInteractable(false);
  Frame();
  Tap(centre());
  EXPECT_EQ(insideCounts.clicks, 0);
  EXPECT_EQ(counts.clicks, 0) << "the tap must not fall through to the button beneath";
  // The same tap now clicks, which shows that the group's flag alone held it back.
  group->SetInteractable(true);
  Tap(centre());
  EXPECT_EQ(insideCounts.clicks, 1);
}

TEST_F(ButtonTest, RectMaskHidesAnEntryOutsideIt) {
  Image* view = UiBuild::MakeImage("View", root(), {0, -600}, {400, 200}, Color::Clear());
  view->node()->AddComponent<RectMask>();
  // The offsets cancel out: 600 above a view at -600 puts the entry right over the fixture's
  // button, far outside the mask's strip from -700 to -500.
  Button* hidden = UiBuild::MakeButton("Hidden", view->node(), {0, 600}, {300, 150}, Color::White());
  Counts hiddenCounts;
  hiddenCounts.Watch(hidden);
  Frame();
  Tap(centre());
  EXPECT_EQ(hiddenCounts.clicks, 0);
  EXPECT_EQ(counts.clicks, 1) << "the button under the masked-out entry takes the tap";
}

TEST_F(ButtonTest, MouseClicks) {
  engine_.input().QueueMouseButton(true, centre());
  Frame();
  EXPECT_TRUE(button->isPressed());
  engine_.input().QueueMouseButton(false, centre());
  Frame();
  EXPECT_EQ(counts.clicks, 1);
}

TEST_F(ButtonTest, ThePressTakerIsTheButtonInTheFrameOfThePressOnly) {
  Image* picture = UiBuild::MakeImage("Picture", root(), {0, 500}, {300, 150});
  Frame();
  EventSystem& events = engine_.events();
  Down(1, centre());
  EXPECT_EQ(events.PressTaker(1), button->node());
  // One more frame with the finger still down is enough to clear the press taker.
  Frame();
  EXPECT_EQ(events.PressTaker(1), nullptr) << "a held finger makes no new press";
  Up(1, centre());

  // These events wait in the queue and are handled together with finger 3's press, so the checks
  // below all look at one frame.
  engine_.input().QueueTouch(2, TouchPhase::Began, centre());
  engine_.input().QueueTouch(2, TouchPhase::Ended, centre());
  engine_.input().QueueMouseButton(true, centre());
  Down(3, Centre(picture->node()));
  EXPECT_EQ(events.PressTaker(2), button->node()) << "down and up inside one frame";
  EXPECT_EQ(events.PressTaker(kMousePointerId), button->node());
  EXPECT_EQ(events.PressTaker(3), nullptr) << "a picture takes no presses";
  // 160 is 10 past the button's right edge.
  Down(4, centre() + Vec2{160, 0});
  EXPECT_EQ(events.PressTaker(4), nullptr) << "just beside the button";
}

}  // namespace
}  // namespace eng::test
