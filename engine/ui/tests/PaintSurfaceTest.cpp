/*
 * Stamps discs on a paint surface, counts and reads its pixels, and at the end shows the surface
 * through the SDL renderer. Counting takes pixels of exactly the given colour, so the partly
 * covered ones on a disc's rim are left out and the expected counts are ranges. The last test
 * makes one picture of the surface, keeps stamping, and reads the middle pixel of each frame to
 * see that the changes arrive.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/Engine.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PaintSurface.h"

namespace eng {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

TEST(PaintSurface, DiscStampsCoverTheirAreaWithASoftRim) {
  struct Case {
    const char* what;
    Vec2 centre;
    float radius;
    int minPixels, maxPixels;  // pixels of exactly that colour
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A radius of 10 covers about 314 pixels. A quarter of a disc of radius 20 covers about 314 as
  // well, so both ranges lie around that number and reach lower for the rim.
  const Case cases[] = {
      {"a disc inside: about pi r^2, less the rim", {50, 50}, 10, 270, 330},
      {"a disc over a corner: a quarter", {0, 0}, 20, 280, 330},
      {"a disc wholly outside paints nothing", {-50, 50}, 10, 0, 0},
      {"a zero radius paints nothing", {50, 50}, 0, 0, 0},
      {"a point that is not a number paints nothing", {nan, 50}, 10, 0, 0},
      {"an endless radius paints nothing", {50, 50}, std::numeric_limits<float>::infinity(), 0, 0},
  };
  for (const Case& c : cases) {
    PaintSurface s(100, 100);
    s.StampDisc(c.centre, c.radius, kRed);
    const int n = s.CountPixels(kRed);
    EXPECT_GE(n, c.minPixels) << c.what;
    EXPECT_LE(n, c.maxPixels) << c.what;
  }

  PaintSurface s(100, 100);
  // The point 50.5 is the middle of pixel 50. The middle of pixel 60 is then exactly one radius
  // away, so the edge runs through it and covers it about half.
  s.StampDisc({50.5f, 50.5f}, 10, kRed);
  EXPECT_EQ(s.PixelAt(50, 50), kRed);  // the middle is solid
  const Color rim = s.PixelAt(60, 50);   // the rim pixel is partly covered
  EXPECT_GT(rim.a, 0.2f);
  EXPECT_LT(rim.a, 0.8f);
  EXPECT_EQ(s.PixelAt(62, 50).a, 0);  // and past it nothing
  // Reading outside the surface gives the clear colour.
  EXPECT_EQ(s.PixelAt(-1, 50), Color::Clear());
}

TEST(PaintSurface, LaterStampsCoverEarlierOnesAndCountsFollow) {
  PaintSurface s(200, 100, Color::White());
  EXPECT_EQ(s.CountPixels(Color::White()), 200 * 100);
  s.StampDisc({50, 50}, 30, kRed);
  s.StampDisc({150, 50}, 30, kBlue);
  const int red = s.CountPixels(kRed), blue = s.CountPixels(kBlue);
  EXPECT_NEAR(red, blue, 4);  // same size, same count
  // This disc spans 60 to 120 across and so bites into the red one, which spans 20 to 80.
  s.StampDisc({90, 50}, 30, kBlue);  // blue paints over part of red
  EXPECT_LT(s.CountPixels(kRed), red);
  EXPECT_GT(s.CountPixels(kBlue), blue);
  // A half-transparent stamp mixes with what is under it.
  s.StampDisc({150, 50}, 5, Color(1, 1, 1, 0.5f));
  // Half white over blue lifts red from 0 to 0.5, while blue is 1 in both colours and stays there.
  const Color mixed = s.PixelAt(150, 50);
  EXPECT_NEAR(mixed.r, 0.5f, 0.01f);
  EXPECT_NEAR(mixed.b, 1.f, 0.01f);
  // The rims and the mixed spot match none of the three colours, so the sum falls a little short
  // of one.
  EXPECT_NEAR(s.Coverage(Color::White()) + s.Coverage(kRed) + s.Coverage(kBlue), 1.f, 0.05f);
  s.Clear(kRed);
  EXPECT_FLOAT_EQ(s.Coverage(kRed), 1.f);
}

TEST(PaintSurface, IsShownByTheRendererAndRedrawnWhenItChanges) {
  // Has to be set before SDL_Init, which picks the video driver. The offscreen one needs no
  // display.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    // The block around this ends the renderer's life before SDL_Quit takes down the library it
    // uses.
    auto r = SdlRenderer::ForSurface(225, 487);  // a fifth of the canvas
    ASSERT_TRUE(r);
    PaintSurface paint(100, 100, Color(0, 0, 0, 0));
    // Made once, before the first stamp, so later stamps are seen only if the picture follows the
    // surface.
    const Picture show = paint.AsPicture();
    const Vec2 canvas = Engine::CanvasSize();
    auto frame = [&] {
      DrawList list;
      list.Reset(r->UnitsPerPixel());
      show(list, {0, 0}, canvas, Color::White());
      r->Draw(list, Color::Black());
      int w = 0, h = 0;
      auto px = r->ReadPixels(w, h);
      // The middle of the screen is the middle of the surface.
      const uint8_t* p = &px[(size_t(h / 2) * size_t(w) + size_t(w / 2)) * 4];
      return Color(p[0] / 255.f, p[1] / 255.f, p[2] / 255.f);
    };
    EXPECT_EQ(frame(), Color::Black());  // clear paint shows what is under it
    paint.StampDisc({50, 50}, 20, kRed);
    EXPECT_NEAR(frame().r, 1.f, 0.02f);
    paint.StampDisc({50, 50}, 20, kBlue);
    const Color now = frame();
    EXPECT_NEAR(now.b, 1.f, 0.02f);
    EXPECT_NEAR(now.r, 0.f, 0.02f);
  }
  SDL_Quit();
}

}  // namespace
}  // namespace eng
