/*
 * Records shapes, clips and text into a DrawList and inspects the resulting vertices and commands,
 * without any renderer. Coverage reduces the vertices to an amount of ink that can be compared
 * with a shape's exact area, while other tests look at single vertices for fades and gradients or
 * at the command sequence for clipping and batching. Reset starts each list with the canvas units
 * per output pixel, which sets the width of the soft rim and the fineness of circles. The last
 * test checks the polygon triangulation directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Triangulate.h"

namespace eng {
namespace {

// The absolute value makes the winding of a triangle irrelevant.
float TriangleArea(Vec2 a, Vec2 b, Vec2 c) { return 0.5f * std::fabs(Vec2::Cross(b - a, c - a)); }

/// The ink a list puts down: the integral of alpha over every triangle (alpha is linear
/// across a triangle, so its mean is the mean of the three corners).
float Coverage(const DrawList& list) {
  // Overlapping triangles add up twice, so a shape that covers itself shows as too much ink.
  float sum = 0;
  const auto& v = list.vertices();
  for (size_t i = 0; i + 2 < v.size(); i += 3)
    sum += TriangleArea(v[i].pos, v[i + 1].pos, v[i + 2].pos) * (v[i].color.a + v[i + 1].color.a + v[i + 2].color.a) / 3;
  return sum;
}

struct ShapeCase {
  const char* name;
  void (*draw)(DrawList&);
  float area;
};

const Color kInk{1, 0, 0, 1};

TEST(DrawList, ShapesCoverTheirArea) {
  // Rounding a corner of radius r removes r² - πr²/4, hence (4 - π)r² for four: 100 for r² at
  // radius 10, and 625 once 999 is clamped to 25. A stroke straddles its path, so the ring of
  // radius 50 and width 10 runs from 45 to 55. Round caps add two half discs of radius 5, or 25π.
  // The hairline is thinner than a pixel but must still put down 100 * 0.25 = 25 of ink.
  const ShapeCase cases[] = {
      {"rect", [](DrawList& d) { d.Rect({10, 20}, {100, 50}, kInk); }, 5000},
      {"round rect", [](DrawList& d) { d.RoundRect({0, 0}, {100, 50}, 10, kInk); }, 5000 - (4 - kPi) * 100},
      {"radius clamped to half the short side", [](DrawList& d) { d.RoundRect({0, 0}, {100, 50}, 999, kInk); },
       5000 - (4 - kPi) * 625},
      {"gradient rect", [](DrawList& d) { d.GradientRect({0, 0}, {100, 50}, 0, kInk, kInk); }, 5000},
      {"ellipse", [](DrawList& d) { d.Ellipse({50, 50}, {40, 20}, kInk); }, kPi * 800},
      {"ring", [](DrawList& d) { d.Ring({0, 0}, 50, 10, kInk); }, kPi * (55 * 55 - 45 * 45)},
      {"half arc", [](DrawList& d) { d.Arc({0, 0}, 50, 10, 0, kPi, kInk); }, 0.5f * kPi * (55 * 55 - 45 * 45)},
      {"quarter pie", [](DrawList& d) { d.Pie({0, 0}, 40, 0, 0.5f * kPi, kInk); }, kPi * 400},
      {"three-quarter pie, clockwise", [](DrawList& d) { d.Pie({0, 0}, 40, 0, -1.5f * kPi, kInk); }, kPi * 1200},
      {"line, round caps", [](DrawList& d) { d.Line({0, 0}, {100, 0}, 10, kInk); }, 1000 + kPi * 25},
      {"line, square ends", [](DrawList& d) { d.Line({0, 0}, {100, 0}, 10, kInk, false); }, 1000},
      {"dot", [](DrawList& d) { d.Line({5, 5}, {5, 5}, 20, kInk); }, kPi * 100},
      {"closed polyline", [](DrawList& d) { d.Polyline({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 10, kInk, true); },
       110 * 110 - 90 * 90},
      {"hairline", [](DrawList& d) { d.Line({0, 0}, {100, 0}, 0.25f, kInk, false); }, 25},
      {"L polygon", [](DrawList& d) { d.Polygon({{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 60}, {0, 60}}, kInk); }, 2000},
      {"clockwise square", [](DrawList& d) { d.Polygon({{0, 0}, {0, 30}, {30, 30}, {30, 0}}, kInk); }, 900},
  };
  for (const auto& c : cases) {
    DrawList list;
    list.Reset(1);
    c.draw(list);
    // The one percent allows for curves being built from straight segments.
    EXPECT_NEAR(Coverage(list), c.area, 0.01f * c.area) << c.name;
  }
}

TEST(DrawList, TransformScalesAreaAndAlphaMultiplies) {
  DrawList list;
  list.Reset(1);
  list.PushTransform(Affine::Trs({300, 400}, 30, {2, 3}));
  list.PushAlpha(0.5f);
  list.PushAlpha(0.5f);
  list.Rect({0, 0}, {10, 10}, kInk);
  // The scale turns 100 units of area into 600, rotation and translation change nothing, and the
  // two nested alphas multiply to 0.25, so about 150 is expected.
  EXPECT_NEAR(Coverage(list), 600 * 0.25f, 3);
  list.PopAlpha();
  list.PopAlpha();
  list.PopAlpha();  // one too many leaves the base alpha alone
  EXPECT_FLOAT_EQ(list.alpha(), 1);
}

TEST(DrawList, RimFadesToNothingAboutOnePixelOutside) {
  for (float upp : {1.f, 2.5f}) {
    DrawList list;
    list.Reset(upp);
    list.Rect({0, 0}, {100, 50}, kInk);
    list.Circle({200, 200}, 30, kInk);
    list.Line({0, 300}, {100, 380}, 12, kInk);
    float maxX = -1e9f;
    for (const auto& v : list.vertices()) {
      // The shapes are told apart by height: the rectangle's vertices lie below 150 and the
      // circle's between 150 and 250.
      bool outsideRect = v.pos.x < 0 || v.pos.x > 100 || v.pos.y < 0 || v.pos.y > 50;
      bool outsideCircle = Vec2::Distance(v.pos, {200, 200}) > 30.001f;
      if (v.pos.y < 150) {
        // Vertices are either fully opaque or fully clear; the fade between comes from
        // interpolation across the triangles.
        EXPECT_EQ(v.color.a, outsideRect ? 0.f : 1.f) << v.pos.x << "," << v.pos.y;
        maxX = std::max(maxX, v.pos.x);
      } else if (v.pos.y < 250) {
        EXPECT_EQ(v.color.a, outsideCircle ? 0.f : 1.f);
      }
    }
    // The fade is centred on the edge, so half a pixel lies outside: 100.5 at one unit per pixel
    // and 101.25 at 2.5.
    EXPECT_NEAR(maxX, 100 + 0.5f * upp, 1e-3f);
  }
}

TEST(DrawList, GradientRunsBottomToTop) {
  DrawList list;
  list.Reset(1);
  list.GradientRect({0, 0}, {10, 100}, 0, Color(0, 0, 0), Color(1, 1, 1));
  for (const auto& v : list.vertices())
    if (v.pos.y >= 0 && v.pos.y <= 100) {
      EXPECT_NEAR(v.color.r, v.pos.y / 100, 0.01f);
    }
}

TEST(DrawList, TrailFadesWidthAndColour) {
  DrawList list;
  list.Reset(1);
  list.Trail({{0, 0}, {100, 0}, {200, 0}}, 20, 2, Color(1, 0, 0, 1), Color(1, 0, 0, 0));
  float headHalfWidth = 0, tailHalfWidth = 0;
  for (const auto& v : list.vertices()) {
    // The path lies on the x axis, so the height of a vertex is its distance from the centre line.
    if (v.pos.x == 0) headHalfWidth = std::max(headHalfWidth, std::fabs(v.pos.y));
    if (v.pos.x == 200) tailHalfWidth = std::max(tailHalfWidth, std::fabs(v.pos.y));
    if (v.pos.x > 199) {
      EXPECT_NEAR(v.color.a, 0, 1e-4f);
    }
  }
  // Half of width 20 plus half a pixel of rim gives 10.5; at the tail, half of 2 plus the same rim
  // gives 1.5.
  EXPECT_NEAR(headHalfWidth, 10.5f, 1e-3f);
  EXPECT_NEAR(tailHalfWidth, 1.5f, 1e-3f);
}

TEST(DrawList, ClipStackIntersectsCanvasBounds) {
  DrawList list;
  list.Reset(1);
  list.PushTransform(Affine::Trs({100, 100}, 0, {2, 2}));
  list.PushClip({0, 0}, {50, 50});             // canvas 100..200
  // The expected bounds centre on 150, not on 2 * 150 + 100 = 400, so this transform replaces the
  // one beneath it instead of multiplying with it.
  list.PushTransform(Affine::Trs({150, 150}, 45, {1, 1}));
  list.PushClip({-10, -10}, {20, 20});         // rotated: bounds 150 +- 14.14
  list.PopTransform();
  list.PushClip({0, 0}, {10, 10});             // identity now: disjoint from the clip around it
  list.PopClip();
  list.PopClip();
  list.PopClip();
  list.PopClip();  // unbalanced pops are ignored
  const auto& c = list.commands();
  // Three pushes record three clips. The first two pops each record the clip they return to, the
  // third records the Unclip, and the fourth records nothing.
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(c[0].kind, DrawList::Kind::Clip);
  EXPECT_EQ(c[0].boxMin, Vec2(100, 100));
  EXPECT_EQ(c[0].boxSize, Vec2(100, 100));
  EXPECT_NEAR(c[1].boxMin.x, 150 - 14.142f, 1e-2f);
  EXPECT_NEAR(c[1].boxSize.y, 28.284f, 1e-2f);
  // A clip that misses the one around it is kept with zero size, so that it hides everything
  // rather than nothing.
  EXPECT_EQ(c[2].boxSize, Vec2(0, 0));
  EXPECT_NEAR(c[3].boxMin.y, 150 - 14.142f, 1e-2f);  // back to the rotated clip
  EXPECT_EQ(c[4].boxMin, Vec2(100, 100));
  EXPECT_EQ(c[5].kind, DrawList::Kind::Unclip);
}

TEST(DrawList, ConsecutiveTrianglesShareOneCommand) {
  DrawList list;
  list.Reset(1);
  list.Rect({0, 0}, {10, 10}, kInk);
  list.Circle({50, 50}, 10, kInk);
  list.Text("hi", {0, 0}, {100, 40}, {});
  list.Line({0, 0}, {5, 5}, 2, kInk);
  list.Triangles({{{0, 0}, kInk, {0, 0}}, {{1, 0}, kInk, {1, 0}}, {{0, 1}, kInk, {0, 1}}}, 3);
  list.Triangles({{{0, 0}, kInk, {}}, {{1, 0}, kInk, {}}});  // not a whole triangle: dropped
  const auto& c = list.commands();
  // The rectangle and circle merge; the text, the line after it and the textured triangle each
  // need their own command.
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].kind, DrawList::Kind::Triangles);
  EXPECT_EQ(c[1].kind, DrawList::Kind::Text);
  EXPECT_EQ(c[1].text, "hi");
  EXPECT_EQ(c[3].texture, 3);
  EXPECT_EQ(c[3].count, 3u);
  uint32_t total = 0;
  for (const auto& cmd : c)
    if (cmd.kind == DrawList::Kind::Triangles) {
      // Each triangle command starts where the previous one ended, so together they use every
      // vertex once.
      EXPECT_EQ(cmd.first, total);
      total += cmd.count;
    }
  EXPECT_EQ(total, list.vertices().size());
}

TEST(DrawList, CirclesGetMoreSegmentsWhenBiggerOnScreen) {
  auto count = [](float upp, float r) {
    DrawList list;
    list.Reset(upp);
    list.Circle({0, 0}, r, kInk);
    return list.vertices().size();
  };
  EXPECT_LT(count(1, 10), count(1, 200));
  // At four units per pixel a radius of 200 is only 50 pixels on screen, so fewer segments are
  // enough.
  EXPECT_LT(count(4, 200), count(1, 200));
}

TEST(Triangulate, EarClippingCoversNonConvexOutlines) {
  const std::vector<std::vector<Vec2>> outlines = {
      {{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 60}, {0, 60}},
      {{0, 0}, {10, 0}, {10, 30}, {20, 30}, {20, 0}, {30, 0}, {30, 40}, {0, 40}},  // a comb
      {{0, 10}, {4, 4}, {10, 0}, {4, -4}, {0, -10}, {-4, -4}, {-10, 0}, {-4, 4}},  // a star
      {{0, 0}, {10, 0}, {20, 0}, {20, 10}, {0, 10}},                                // collinear run
  };
  for (const auto& pts : outlines) {
    auto idx = TriangulatePolygon(pts);
    // Each ear removes one corner, so n points give n - 2 triangles: the six-point L gives 4, or
    // 12 indices.
    ASSERT_EQ(idx.size(), (pts.size() - 2) * 3);
    float sum = 0;
    for (size_t t = 0; t < idx.size(); t += 3) sum += TriangleArea(pts[idx[t]], pts[idx[t + 1]], pts[idx[t + 2]]);
    // Unsigned triangle areas only add up to the outline's area if none overlap or stick out. The
    // star is listed clockwise, so its signed area is negative and needs the absolute value.
    EXPECT_NEAR(sum, 0.5f * std::fabs(SignedArea2(pts)), 1e-3f);
  }
  EXPECT_TRUE(TriangulatePolygon({{0, 0}, {1, 1}}).empty());
}

}  // namespace
}  // namespace eng
