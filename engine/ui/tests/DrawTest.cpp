/*
 * Builds widgets under the fixture's root, gathers them into a draw list and checks the vertices
 * and commands that come out, without drawing a pixel. The tests go through Collect(), which
 * resets one shared list and fills it from the root down, so a check sees the whole tree and not
 * one widget alone. Text and clips are found by the kind of their command, shapes by the colour of
 * their vertices. That is why shapes that must be told apart get colours that differ clearly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/tests/UiFixture.h"

namespace eng::test {
namespace {

// What the widgets hand to the renderer, checked at the level of the draw list.
class DrawTest : public UiFixture {
 protected:
  // The reference is to the one member list, so the next Collect() or VertexCount() replaces what
  // an earlier caller still holds.
  const DrawList& Collect() {
    // The argument is the number of canvas units per pixel, here one to one.
    list_.Reset(1);
    CollectDrawList(root(), list_);
    return list_;
  }
  size_t VertexCount() { return Collect().vertices().size(); }
  DrawList list_;
};

TEST_F(DrawTest, TextCarriesItsGraphicColourFadedByItsGroup) {
  Text* t = UiBuild::MakeText("Score", root(), {0, 0}, {300, 100}, "07", 64, Color(1, 0, 0));
  TextStyle style;
  style.color = Color(0, 1, 0);
  style.bold = true;
  t->SetStyle(style);
  // The style says green and the text says red, so the check can tell them apart: the colour set
  // on the text wins, while bold still comes from the style.
  t->SetColor(Color(1, 0, 0));
  t->node()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  const DrawList& list = Collect();
  auto it = std::find_if(list.commands().begin(), list.commands().end(),
                         [](const DrawList::Command& c) { return c.kind == DrawList::Kind::Text; });
  ASSERT_NE(it, list.commands().end());
  EXPECT_EQ(it->text, "07");
  EXPECT_TRUE(it->style.bold);
  EXPECT_EQ(it->style.color.r, 1);
  EXPECT_EQ(it->style.color.g, 0);
  // Only the product of the two alphas is fixed. A group fade counted in both the style and the
  // command would give 0.25 here.
  EXPECT_FLOAT_EQ(it->style.color.a * it->alpha, 0.5f) << "the group's alpha reaches the text once";
}

TEST_F(DrawTest, ImageAlphaAppliesOnceAndOutlineFadesWithIt) {
  Image* img = UiBuild::MakeImage("Panel", root(), {0, 0}, {200, 100}, Color(1, 1, 1, 0.5f));
  img->SetOutline(4, Color(0, 0, 0, 0.8f));
  float fill = 0, outline = 0;  // the strongest alpha of the white and of the black vertices
  for (const Vertex& v : Collect().vertices()) {
    // White has red 1 and black has red 0, so the red channel alone sorts the vertices. Keeping
    // the strongest alpha means fainter vertices of the same colour do not matter.
    float& strongest = v.color.r > 0.5f ? fill : outline;
    strongest = std::max(strongest, v.color.a);
  }
  EXPECT_FLOAT_EQ(fill, 0.5f);
  // The outline's own 0.8 times the image's 0.5 gives 0.4.
  EXPECT_FLOAT_EQ(outline, 0.4f);
}

TEST_F(DrawTest, EmptyFillAndIdleFloatingStickDrawNothing) {
  Image* bar = UiBuild::MakeImage("Bar", root(), {0, 0}, {400, 50});
  // The outline and the shadow are there because they have to vanish along with an empty fill.
  bar->SetOutline(4, Color::Black());
  bar->SetShadow({0, -6}, 8, Color(0, 0, 0, 0.5f));
  bar->SetFillMethod(FillMethod::Horizontal);
  bar->SetFillAmount(0);
  Joystick* stick = UiBuild::MakeJoystick("Stick", root(), {0, -800}, {500, 500}, JoystickKind::Floating);
  EXPECT_EQ(VertexCount(), 0u);
  bar->SetFillAmount(0.5f);
  EXPECT_GT(VertexCount(), 0u);
  bar->SetFillAmount(0);
  // The bar is empty again by now, so vertices in the next count can only come from the stick.
  stick->SetKind(JoystickKind::Fixed);
  EXPECT_GT(VertexCount(), 0u);
}

TEST_F(DrawTest, EveryShapeAndWidgetDraws) {
  Image* round = UiBuild::MakeImage("Round", root(), {0, 600}, {300, 100});
  round->SetRoundRect(30);
  round->SetShadow({4, -4}, 10, Color(0, 0, 0, 0.4f));
  UiBuild::MakeImage("Dot", root(), {0, 400}, {80, 80})->SetEllipse();
  Image* poly = UiBuild::MakeImage("Tri", root(), {0, 200}, {80, 80});
  poly->SetPolygon({{-40, -40}, {40, -40}, {0, 40}});
  poly->SetOutline(3, Color::Black());
  Image* timer = UiBuild::MakeImage("Timer", root(), {200, 200}, {80, 80});
  timer->SetEllipse();
  timer->SetFillMethod(FillMethod::Radial360);
  timer->SetFillAmount(0.6f);
  int pictureCalls = 0;
  Image* pic = UiBuild::MakeImage("Pic", root(), {-200, 200}, {80, 80});
  pic->SetPicture([&](DrawList& l, Vec2 min, Vec2 size, Color tint) {
    ++pictureCalls;
    l.Rect(min, size, tint);
  });
  // A picture draws whatever it likes, so its partial fill appears as a clip command around a
  // single call. The timer's radial fill adds no clip, which leaves the count below at two.
  pic->SetFillMethod(FillMethod::Vertical);
  pic->SetFillAmount(0.3f);
  UiBuild::MakeButton("Btn", root(), {0, -200}, {300, 120}, Color::White(), "GO");
  UiBuild::MakeSlider("Slider", root(), {0, -400}, {600, 40}, Color::White(), Color::Black());
  UiBuild::MakeToggle("Toggle", root(), {300, -400}, {100, 100}, Color::White(), Color::Black());
  UiBuild::MakeScrollView("List", root(), {0, -700}, {600, 300}, 900, Color::White());
  const DrawList& list = Collect();
  EXPECT_GT(list.vertices().size(), 0u);
  EXPECT_EQ(pictureCalls, 1);
  auto clips = std::count_if(list.commands().begin(), list.commands().end(),
                             [](const DrawList::Command& c) { return c.kind == DrawList::Kind::Clip; });
  EXPECT_EQ(clips, 2) << "the picture's fill and the list's mask";
}

// Shapes nobody can see are not tessellated: wholly off the screen, or wholly outside the mask
// they sit in. One that reaches into view, even by half, is drawn whole.
TEST_F(DrawTest, ShapesOutsideTheScreenOrTheirMaskAreCulled) {
  // The position is relative to the parent's centre. At 562 on a canvas about 1125 wide, the 200
  // wide probe sits with its centre on the right edge and half of it showing. At 400 it spans 300
  // to 500, clear of a mask that spans -100 to 100.
  struct Case { const char* what; Vec2 pos; bool masked; bool drawn; };
  const Case cases[] = {
      {"in the middle", {0, 0}, false, true},
      {"half off the right edge", {562, 0}, false, true},
      {"far off the right edge", {3000, 0}, false, false},
      {"far below the screen", {0, -4000}, false, false},
      {"inside its mask", {0, 0}, true, true},
      {"outside its mask, though on screen", {400, 0}, true, false},
  };
  for (const Case& c : cases) {
    // The nodes of the case before have to go, or their red vertices and text would count in this
    // one.
    root()->DestroyChildren();
    Frame();
    Node* parent = root();
    if (c.masked) {
      // The window is fully transparent and has no red in it, so it serves as a mask without being
      // taken for the probe.
      Image* window = UiBuild::MakeImage("Window", root(), {0, 0}, {200, 200}, Color(0, 0, 0, 0));
      window->node()->AddComponent<RectMask>();
      parent = window->node();
    }
    UiBuild::MakeImage("Probe", parent, c.pos, {200, 200}, Color(1, 0, 0));
    Text* label = UiBuild::MakeText("Label", parent, c.pos, {200, 80}, "07", 48, Color(0, 0, 1));
    ASSERT_TRUE(label);
    const DrawList& list = Collect();
    bool red = false, text = false;
    // Only the probe is red, the label being blue, so one red vertex is proof that the probe was
    // drawn.
    for (const Vertex& v : list.vertices()) red |= v.color.r > 0.9f && v.color.g < 0.1f;
    for (const DrawList::Command& cmd : list.commands()) text |= cmd.kind == DrawList::Kind::Text;
    EXPECT_EQ(red, c.drawn) << c.what;
    EXPECT_EQ(text, c.drawn) << c.what;
  }
}

}  // namespace
}  // namespace eng::test
