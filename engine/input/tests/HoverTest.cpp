/*
 * Checks that mouse enter and exit events follow the UI tree even when only the tree changes, and
 * that hovering raycasts no more than needed. Watched builds images whose triggers append to log_,
 * and Mouse queues a move and runs one frame. Take empties the log as it returns it, so each
 * expectation covers just the events since the previous Take.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/tests/UiFixture.h"

namespace eng::test {
namespace {

// The mouse resting over the screen while the tree changes under it.
class HoverTest : public UiFixture {
 protected:
  // The first hover happens here, so every test starts with "enter Back" already in the log.
  HoverTest() {
    back_ = Watched("Back", {0, 0}, {1000, 1000});
    Mouse(kPoint);
  }
  /// A hittable image that logs its enter and exit.
  Node* Watched(const std::string& name, Vec2 at, Vec2 size) {
    // The handlers outlive this call, so they capture the name by value.
    Node* n = UiBuild::MakeImage(name, root(), at, size)->node();
    auto* t = n->AddComponent<EventTrigger>();
    t->On(PointerEventType::Enter).Add([this, name](PointerEventData&) { log_.push_back("enter " + name); });
    t->On(PointerEventType::Exit).Add([this, name](PointerEventData&) { log_.push_back("exit " + name); });
    return n;
  }
  void Mouse(Vec2 p) {
    engine_.input().QueueMouseMove(p);
    Frame();
  }
  std::vector<std::string> Take() { return std::exchange(log_, {}); }
  uint64_t Raycasts() { return engine_.events().hoverRaycasts(); }

  static constexpr Vec2 kPoint{562.5f, 1218};  // the canvas centre
  Node* back_ = nullptr;
  std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

// Offsets count from the canvas centre, where the pointer rests. The 200-wide card at x 600 spans
// 500 to 700 and misses it; at x 60 it spans -40 to 160 and covers it; scaled by 0.1 it spans 50
// to 70 and misses again.
TEST_F(HoverTest, EnterAndExitFollowTheTreeUnderAStillPointer) {
  EXPECT_EQ(Take(), Log{"enter Back"});
  Node* card = Watched("Card", {600, 0}, {200, 200});
  Frame();
  EXPECT_EQ(Take(), Log{}) << "made beside the pointer";
  card->SetAnchoredPosition({60, 0});
  Frame();
  EXPECT_EQ(Take(), (Log{"exit Back", "enter Card"})) << "moved under it";
  card->SetLocalScale(0.1f);
  Frame();
  EXPECT_EQ(Take(), (Log{"exit Card", "enter Back"})) << "shrunk away from it";
  card->SetLocalScale(1);
  Frame();
  EXPECT_EQ(Take(), (Log{"exit Back", "enter Card"}));
  card->SetActive(false);
  Frame();
  EXPECT_EQ(Take(), Log{"enter Back"}) << "switched off (and so deaf to its exit)";
  card->SetActive(true);
  Frame();
  EXPECT_EQ(Take(), (Log{"exit Back", "enter Card"}));
  card->GetComponent<Image>()->SetRaycastTarget(false);
  Frame();
  EXPECT_EQ(Take(), (Log{"exit Card", "enter Back"})) << "no longer taking pointers";
}

TEST_F(HoverTest, ANodeMadeOrDestroyedUnderAStillPointerIsEnteredOrLeft) {
  Take();
  Node* popup = Watched("Popup", {0, 0}, {300, 300});
  Frame();
  EXPECT_EQ(Take(), (Log{"exit Back", "enter Popup"}));
  popup->Destroy();
  Frame();
  Frame();
  EXPECT_EQ(Take(), (Log{"exit Popup", "enter Back"})) << "what lies beneath is entered again";
  // Only the image goes; the node and its trigger stay active, so the exit can still be logged,
  // unlike that of a node switched off.
  back_->GetComponent<Image>()->Destroy();
  Frame();
  Frame();
  EXPECT_EQ(Take(), Log{"exit Back"}) << "its graphic gone, the back no longer takes the pointer";
}

TEST_F(HoverTest, AStillPointerOverAStillTreeCostsNoRaycast) {
  Frame();
  const uint64_t settled = Raycasts();
  Frame(30);
  EXPECT_EQ(Raycasts(), settled) << "nothing moved";
  // Five units keep the pointer well inside the 1000-wide back, so this costs a raycast but brings
  // no enter or exit.
  Mouse(kPoint + Vec2{5, 0});
  EXPECT_EQ(Raycasts(), settled + 1) << "the pointer moved";
  Frame(5);
  EXPECT_EQ(Raycasts(), settled + 1);
  back_->SetLocalPosition(back_->localPosition() + Vec2{1, 0});
  Frame(5);
  EXPECT_EQ(Raycasts(), settled + 2) << "the tree changed once";
  EXPECT_EQ(Take(), Log{"enter Back"}) << "and the hover stayed where it was";
}

}  // namespace
}  // namespace eng::test
