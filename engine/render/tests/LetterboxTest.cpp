#include <gtest/gtest.h>

#include "engine/render/Letterbox.h"

namespace eng {
namespace {

TEST(Letterbox, MapsWindowPixelsToCanvasPoints) {
  struct Case {
    int w, h;
    Vec2 pixel, canvas;
  } cases[] = {
      {1125, 2436, {0, 0}, {0, 2436}},           // top-left pixel is the canvas's top-left
      {1125, 2436, {1125, 2436}, {1125, 0}},
      {450, 974, {225, 487}, {562.5f, 1218}},
      {2250, 2436, {562.5f, 0}, {0, 2436}},      // wide window: bars left and right
      {2250, 2436, {100, 1218}, {-462.5f, 1218}},  // in a bar: off the canvas
      {1125, 4872, {0, 1218}, {0, 2436}},        // tall window: bars above and below
      {1125, 4872, {562.5f, 3654}, {562.5f, 0}},
  };
  for (const auto& c : cases) {
    Letterbox lb = Letterbox::Fit(c.w, c.h, {1125, 2436});
    Vec2 got = lb.PixelToCanvas(c.pixel);
    EXPECT_NEAR(got.x, c.canvas.x, 1.5f) << c.w << "x" << c.h;
    EXPECT_NEAR(got.y, c.canvas.y, 1.5f) << c.w << "x" << c.h;
    Vec2 back = lb.CanvasToPixel(got);
    EXPECT_NEAR(back.x, c.pixel.x, 1e-2f);
    EXPECT_NEAR(back.y, c.pixel.y, 1e-2f);
  }
}

TEST(Letterbox, ViewAndRectsRoundToWholePixels) {
  Letterbox lb = Letterbox::Fit(2250, 2436, {1125, 2436});
  auto view = lb.View();
  EXPECT_EQ(view.x, 563);
  EXPECT_EQ(view.y, 0);
  EXPECT_EQ(view.w, 1125);
  EXPECT_EQ(view.h, 2436);
  // Two halves of the canvas tile it exactly.
  auto lower = lb.ToPixels({0, 0}, {1125, 1218}), upper = lb.ToPixels({0, 1218}, {1125, 1218});
  EXPECT_EQ(upper.y + upper.h, lower.y);
  EXPECT_EQ(lower.y + lower.h, 2436);

  Letterbox target = Letterbox::Identity(64, 32);
  EXPECT_EQ(target.CanvasToPixel({0, 0}), Vec2(0, 32));
  EXPECT_EQ(target.View().w, 64);
}

}  // namespace
}  // namespace eng
