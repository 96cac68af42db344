/*
 * Checks how FillPieces cuts a shape down to its filled share, and how an Image treats its fill
 * amount and its picture. The fill tests need no engine: they take a path from the shape helpers,
 * cut it, and measure the pieces by total area and by bounds. The two measures complete each
 * other, since area tells how much was kept and bounds tell which side. Only the last test builds
 * a node, and so it uses the fixture.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ShapePath.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/tests/UiFixture.h"

namespace eng::test {
namespace {

// Sums the cross products of neighbouring corners, the modulo closing the path from the last point
// to the first. For the 200 by 100 rectangle the four products are 10000 each, and half of 40000
// is 20000. The absolute value makes the winding irrelevant, and an empty path gives 0.
float Area(const Path& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) a += Vec2::Cross(p[i], p[(i + 1) % p.size()]);
  return std::fabs(a) / 2;
}

// Pieces that overlap are counted twice, so an overlap shows up as too much area.
float TotalArea(const std::vector<Path>& pieces) {
  float a = 0;
  for (const Path& p : pieces) a += Area(p);
  return a;
}

// An empty list counts as inside, so this tells where the pieces lie and not how much was kept.
// The small margin absorbs rounding at the cuts.
bool AllInside(const std::vector<Path>& pieces, float minX, float maxX, float minY, float maxY) {
  for (const Path& p : pieces)
    for (Vec2 v : p)
      if (v.x < minX - 1e-3f || v.x > maxX + 1e-3f || v.y < minY - 1e-3f || v.y > maxY + 1e-3f) return false;
  return true;
}

// The box is centred on the origin and spans -100 to 100 across and -50 to 50 up.
const Vec2 kMin{-100, -50}, kSize{200, 100};

TEST(FillPieces, CoverTheFilledShareOfTheShape) {
  struct Case {
    const char* name;
    Path shape;
    FillMethod method;
    float amount;
  };
  Path rect = RectPath(kMin, kSize);
  Path ellipse = EllipsePath({0, 0}, kSize * 0.5f);
  Path circle = EllipsePath({0, 0}, {50, 50});
  Path rounded = RoundRectPath(kMin, kSize, 30);
  const Case cases[] = {
      {"horizontal rect", rect, FillMethod::Horizontal, 0.3f},
      {"vertical rect", rect, FillMethod::Vertical, 0.8f},
      {"radial rect, less than a quarter", rect, FillMethod::Radial360, 0.1f},
      {"radial rect, more than half", rect, FillMethod::Radial360, 0.65f},
      {"radial circle", circle, FillMethod::Radial360, 0.375f},
      {"vertical ellipse, half", ellipse, FillMethod::Vertical, 0.5f},
      {"horizontal rounded rect, half", rounded, FillMethod::Horizontal, 0.5f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto pieces = FillPieces(k.shape, kMin, kSize, k.method, k.amount, FillOrigin::Default, true);
    // Straight fills of a rectangle and halves of symmetric shapes are exact shares of the
    // area; a radial fill of a rectangle is a share of the angle, checked below.
    if (k.method != FillMethod::Radial360 || k.shape.size() > 4) {
      // The share is taken of the polygon's own area, not of the ideal curve. One percent leaves
      // room for a radial cut that ends between two corners of the circle.
      EXPECT_NEAR(TotalArea(pieces), Area(k.shape) * k.amount, Area(k.shape) * 0.01f);
    }
    EXPECT_TRUE(AllInside(pieces, kMin.x, kMin.x + kSize.x, kMin.y, kMin.y + kSize.y));
  }
}

TEST(FillPieces, RadialStartsAtTheTopAndTurnsTheChosenWay) {
  Path square = RectPath({-50, -50}, {100, 100});
  // An eighth of a turn from the top, clockwise, covers the right half of the top edge.
  auto cw = FillPieces(square, {-50, -50}, {100, 100}, FillMethod::Radial360, 0.125f, FillOrigin::Default, true);
  // The piece is the triangle from the centre to the middle of the top edge and on to the top
  // right corner: 50 * 50 / 2 = 1250.
  EXPECT_NEAR(TotalArea(cw), 1250, 1);
  EXPECT_TRUE(AllInside(cw, 0, 50, 0, 50));
  auto ccw = FillPieces(square, {-50, -50}, {100, 100}, FillMethod::Radial360, 0.125f, FillOrigin::Default, false);
  EXPECT_TRUE(AllInside(ccw, -50, 0, 0, 50));
  auto threeQuarters = FillPieces(square, {-50, -50}, {100, 100}, FillMethod::Radial360, 0.75f, FillOrigin::Default, true);
  // Quarter turns of a square have equal areas, so here the share of the angle is also the share
  // of the area: 0.75 * 10000.
  EXPECT_NEAR(TotalArea(threeQuarters), 7500, 1);
}

TEST(FillPieces, OriginPicksTheStartingSide) {
  Path rect = RectPath(kMin, kSize);
  auto fromRight = FillPieces(rect, kMin, kSize, FillMethod::Horizontal, 0.25f, FillOrigin::Right, true);
  // A quarter of the 200 width is 50, so a fill from the right keeps x from 50 to 100.
  EXPECT_TRUE(AllInside(fromRight, 50, 100, -50, 50));
  auto fromTop = FillPieces(rect, kMin, kSize, FillMethod::Vertical, 0.25f, FillOrigin::Top, true);
  // A quarter of the 100 height is 25, kept from the top edge at 50 down to 25.
  EXPECT_TRUE(AllInside(fromTop, -100, 100, 25, 50));
}

TEST(FillPieces, EmptyAndFullEnds) {
  Path rect = RectPath(kMin, kSize);
  // Amounts out of range act as the nearest end: -2 fills nothing, as 0 does, and 7 fills the
  // whole shape, also for a radial fill.
  for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
    EXPECT_TRUE(FillPieces(rect, kMin, kSize, m, 0, FillOrigin::Default, true).empty());
    EXPECT_TRUE(FillPieces(rect, kMin, kSize, m, -2, FillOrigin::Default, true).empty());
    auto full = FillPieces(rect, kMin, kSize, m, 7, FillOrigin::Default, true);
    EXPECT_NEAR(TotalArea(full), Area(rect), 1e-2f);
  }
}

class ImageTest : public UiFixture {};

TEST_F(ImageTest, FillAmountClampsAndMissingPictureIsReported) {
  Image* img = UiBuild::MakeImage("Timer", root(), {0, 0}, {100, 100});
  img->SetFillMethod(FillMethod::Radial360);
  img->SetFillAmount(1.7f);
  EXPECT_FLOAT_EQ(img->fillAmount(), 1);
  img->SetFillAmount(-0.2f);
  EXPECT_FLOAT_EQ(img->fillAmount(), 0);
  // An unknown name is reported by the return value. The same call with a name that is registered
  // first succeeds and switches the shape to a picture.
  EXPECT_FALSE(img->SetPicture("GameSkin/Nothing"));
  engine_.resources().RegisterPicture("GameSkin/Dot", [](DrawList&, Vec2, Vec2, Color) {});
  EXPECT_TRUE(img->SetPicture("GameSkin/Dot"));
  EXPECT_EQ(img->shape(), ImageShape::Picture);
}

}  // namespace
}  // namespace eng::test
