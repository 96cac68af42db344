#include "engine/ui/FocusNavigator.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/tests/UiFixture.h"

namespace eng::test {
namespace {

// Two buttons in a row at the top, a switched-off one below them, and a list of ten entries
// of which three fit its viewport, with a button beside it.
class FocusNavigatorTest : public UiFixture {
 protected:
  void SetUp() override {
    screen = UiBuild::MakeStretched("Screen", root());
    a = MakeButton("A", screen, {-200, 800});
    b = MakeButton("B", screen, {200, 800});
    off = MakeButton("Off", screen, {200, 500});
    off->GetComponent<Button>()->SetInteractable(false);
    list = UiBuild::MakeScrollView("List", screen, {-100, -200}, {700, 600}, 10 * 200);
    for (int i = 0; i < 10; ++i) {
      Node* e = MakeButton("Entry" + std::to_string(i), list->content(), {0, 0});
      e->SetAnchors({0.5f, 1}, {0.5f, 1});
      e->SetAnchoredPosition({0, -200 * (i + 0.5f)});
    }
    side = MakeButton("Side", screen, {450, -200});
    nav = screen->AddComponent<FocusNavigator>();
    nav->Add(a);
    nav->Add(b);
    nav->Add(off);
    nav->AddChildrenOf(list->content());
    nav->Add(side);
    nav->SetStart(a);
    nav->SetShown(true);
    Frame();
  }
  Node* MakeButton(const std::string& name, Node* parent, Vec2 at) {
    Button* button = UiBuild::MakeButton(name, parent, at, {300, 160}, Color::White());
    button->onClick.Add([this, name] { clicked = name; });
    return button->node();
  }
  std::string Go(std::initializer_list<FocusMove> moves) {
    for (FocusMove m : moves) {
      nav->Move(m);
      Frame(30);  // lets a list glide to the focus
    }
    return nav->focused() ? nav->focused()->name() : "<none>";
  }

  Node *screen = nullptr, *a = nullptr, *b = nullptr, *off = nullptr, *side = nullptr;
  ScrollView* list = nullptr;
  FocusNavigator* nav = nullptr;
  std::string clicked;
};

TEST_F(FocusNavigatorTest, MovesByPlaceSkipsWhatCannotBePressedAndNeverWraps) {
  using M = FocusMove;
  EXPECT_EQ(Go({}), "A");
  EXPECT_EQ(Go({M::Left, M::Up}), "A") << "no wrap at the edges";
  EXPECT_EQ(Go({M::Right, M::Right}), "B");
  EXPECT_EQ(Go({M::Down}), "Entry0") << "the switched-off button is passed over";
  EXPECT_EQ(Go({M::Down, M::Right}), "Side");
  EXPECT_EQ(Go({M::Left, M::Down, M::Down, M::Down}), "Entry4");
  EXPECT_TRUE(list->node()->ContainsWorldPoint(Centre(list->content()->Find("Entry4")))) << "scrolled into view";
  EXPECT_LT(list->verticalNormalizedPosition(), 1);
  // Entries scrolled away above are reached from within the list, never from outside it.
  nav->Focus(b);
  EXPECT_EQ(Go({M::Down}), "Entry2");
  EXPECT_EQ(Go({M::Up}), "Entry1");
  EXPECT_TRUE(list->node()->ContainsWorldPoint(Centre(list->content()->Find("Entry1"))));
  // Presses quicker than the glide add up: the list ends where the last one needs it.
  for (int i = 0; i < 7; ++i) {
    nav->Move(M::Down);
    Frame();
  }
  Frame(60);
  EXPECT_EQ(nav->focused()->name(), "Entry8");
  EXPECT_TRUE(list->node()->ContainsWorldPoint(Centre(nav->focused())));
}

TEST_F(FocusNavigatorTest, ActivateAndBackClickAsATapDoesAndSlidersTakeLeftAndRight) {
  nav->Focus(b);
  EXPECT_TRUE(nav->Activate());
  EXPECT_EQ(clicked, "B");
  EXPECT_FALSE(nav->Back()) << "nothing declared";
  nav->SetBackControl(a);
  EXPECT_TRUE(nav->Back());
  EXPECT_EQ(clicked, "A");
  EXPECT_FALSE(nav->Press(off));
  int steps = 0;
  nav->SetAdjust(a, [&](int s) { steps += s; });
  nav->Focus(a);
  nav->Move(FocusMove::Right);
  nav->Move(FocusMove::Right);
  nav->Move(FocusMove::Left);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(nav->focused(), a);
}

}  // namespace
}  // namespace eng::test
