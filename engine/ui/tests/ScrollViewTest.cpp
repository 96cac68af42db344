/*
 * Scrolls a list of ten buttons by finger, by wheel and by normalized position, then reads the
 * content's local y, its velocity and the last entry clicked. Content y grows as the list moves
 * towards its end, while the normalized position runs the other way, from 1 at the top to 0 at the
 * bottom. Finger input passes the drag threshold first, which decides between a tap on an entry
 * and a scroll. Wheel input is queued and takes effect in the next frame.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/tests/UiFixture.h"

namespace eng::test {
namespace {

constexpr int kEntries = 10;
constexpr float kEntryHeight = 200;

// A 600-high list of ten 200-high entry buttons, viewport centred on the canvas.
class ScrollViewTest : public UiFixture {
 protected:
  void SetUp() override {
    // The content is 2000 high in a 600 high viewport, which leaves 1400 to scroll.
    list = UiBuild::MakeScrollView("List", root(), {0, 0}, {800, 600}, kEntries * kEntryHeight);
    for (int i = 0; i < kEntries; ++i) {
      Button* b = UiBuild::MakeButton("Entry" + std::to_string(i), list->content(), {0, 0}, {700, 180}, Color::White());
      // Anchored to the middle of the content's top edge, so y counts down from there: the first
      // entry's centre is at -100 and the last one's at -1900.
      b->node()->SetAnchors({0.5f, 1}, {0.5f, 1});
      b->node()->SetAnchoredPosition({0, -kEntryHeight * (i + 0.5f)});
      b->onClick.Add([this, i] { clicked = i; });
      entries[i] = b;
    }
    Frame();
  }
  float contentY() { return list->content()->localPosition().y; }
  Vec2 viewCentre() { return Centre(list->node()); }

  ScrollView* list = nullptr;
  Button* entries[kEntries] = {};
  int clicked = -1;
};

TEST_F(ScrollViewTest, StartsAtTheTopAndAddsItsMask) {
  EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1);
  EXPECT_NE(list->node()->GetComponent<RectMask>(), nullptr);
}

TEST_F(ScrollViewTest, TapOnAnEntryClicksIt) {
  Vec2 p = Centre(entries[1]->node());
  Down(0, p);
  Move(0, p + Vec2{0, 10});  // a wobble below the drag threshold
  Up(0, p + Vec2{0, 10});
  EXPECT_EQ(clicked, 1);
}

TEST_F(ScrollViewTest, DragMovesTheContentWithTheFingerAndDoesNotClick) {
  float start = contentY();
  Vec2 p = Centre(entries[1]->node());
  Down(0, p);
  Drag(0, p, p + Vec2{0, 300}, 10);
  // The content does not catch up on the distance the finger covered before the drag began, so the
  // threshold is taken off the 300.
  EXPECT_NEAR(contentY() - start, 300 - EventSystem::kDragThreshold, 16)
      << "the content follows the finger from the moment the drag begins";
  // A pressed entry is drawn smaller, so a scale back at 1 shows that the drag took the press away
  // from it.
  EXPECT_FALSE(entries[1]->node()->localScale().x < 1) << "the entry lets go of its pressed look";
  Up(0, p + Vec2{0, 300});
  EXPECT_EQ(clicked, -1);
  EXPECT_LT(list->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, ReleasedContentGlidesOnAndSlowsDown) {
  Vec2 p = viewCentre();
  Down(0, p);
  Drag(0, p, p + Vec2{0, 400}, 8);
  Up(0, p + Vec2{0, 400});
  float released = contentY();
  float speed = list->velocity().y;
  EXPECT_GT(speed, 0);
  Frame(30);
  EXPECT_GT(contentY(), released);
  EXPECT_LT(list->velocity().y, speed);
  Frame(600);
  // The glide comes to a full stop instead of fading without end, so the comparison with zero is
  // exact.
  EXPECT_EQ(list->velocity().y, 0);
}

TEST_F(ScrollViewTest, PullPastTheTopStretchesAndSpringsBack) {
  float top = contentY();
  Vec2 p = viewCentre();
  Down(0, p);
  Drag(0, p, p - Vec2{0, 400}, 8);
  // The finger pulls down from the top, so content y falls below its start and the difference is
  // positive.
  float pulled = top - contentY();
  EXPECT_GT(pulled, 0);
  EXPECT_LT(pulled, 380) << "an over-pull follows the finger only part of the way";
  Up(0, p - Vec2{0, 400});
  Frame(120);
  EXPECT_NEAR(contentY(), top, 0.5f);
  EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, NormalizedPositionRoundTripsAndHidesEntriesOutside) {
  list->SetVerticalNormalizedPosition(0);
  Frame();
  EXPECT_NEAR(list->verticalNormalizedPosition(), 0, 1e-4f);
  // Half of the viewport's 600 height. The last entry's centre must sit half an entry, 100, above
  // that edge.
  float viewBottom = viewCentre().y - 300;
  EXPECT_NEAR(Centre(entries[kEntries - 1]->node()).y, viewBottom + kEntryHeight / 2, 1e-2f) << "last entry at the bottom";
  // The first entry now lies above the viewport: the mask hides it from taps.
  Tap(Centre(entries[0]->node()));
  EXPECT_EQ(clicked, -1);
  list->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(list->verticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(ScrollViewTest, WheelScrollsTheListUnderThePointerWithinItsEnds) {
  auto wheel = [this](Vec2 at, float notches) {
    // The pointer is moved ahead of the scroll, since the wheel acts on the list under the
    // pointer.
    engine_.input().QueueMouseMove(at);
    engine_.input().QueueScroll({0, notches});
    Frame();
  };
  const float top = contentY();
  wheel(viewCentre(), -1);
  EXPECT_FLOAT_EQ(contentY() - top, ScrollView::kScrollStep) << "a notch towards the player shows what lies below";
  wheel(viewCentre(), 0.25f);  // a touchpad's fraction of a notch
  // One step down and a quarter step back leave three quarters.
  EXPECT_FLOAT_EQ(contentY() - top, ScrollView::kScrollStep * 0.75f);
  // The viewport reaches only 300 above its centre, so this point is well outside it.
  wheel(viewCentre() + Vec2{0, 1000}, -1);
  EXPECT_FLOAT_EQ(contentY() - top, ScrollView::kScrollStep * 0.75f) << "a wheel beside the list leaves it";
  wheel(viewCentre(), -100);
  EXPECT_NEAR(list->verticalNormalizedPosition(), 0, 1e-4f) << "a long spin stops at the last entry";
  wheel(viewCentre(), 100);
  EXPECT_FLOAT_EQ(contentY(), top);
  Frame(60);
  EXPECT_FLOAT_EQ(contentY(), top) << "no glide or spring after a wheel";
}

}  // namespace
}  // namespace eng::test
