/*
 * Renders draw lists with SdlRenderer on SDL's offscreen driver and checks the pixels that come
 * out, the amount of geometry sent, and the text code beneath. A fixture test resets the shared
 * list for its renderer, records shapes in canvas units, draws them over a blue background and
 * reads the result back as a Shot, which looks pixels up by canvas point. The renderer keeps its
 * last picture between frames, so several tests draw repeatedly with one renderer to see what is
 * repainted. The tests at the end exercise script detection, line wrapping and the text cache
 * without the fixture.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/Engine.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextLayout.h"

namespace eng {
namespace {

// Literal boxes in the tests, such as x 810 plus width 315, add up to a canvas 1125 wide, so they
// depend on this size.
const float kW = Engine::CanvasSize().x, kH = Engine::CanvasSize().y;
// Shot::Ink recognises the background as the exact bytes 0, 0, 255, so this colour and that test
// must change together.
const Color kBackground{0, 0, 1, 1};

/// What was drawn, readable by canvas point.
struct Shot {
  // Four bytes per pixel, red first, with rows running from the top of the image down.
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  Letterbox mapping;

  static Shot Of(SdlRenderer& r) {
    Shot s;
    // ReadPixels fills in w and h, so it has to run before the mapping is fitted to them.
    s.px = r.ReadPixels(s.w, s.h);
    s.mapping = Letterbox::Fit(s.w, s.h, {kW, kH});
    return s;
  }
  // Points into px, so the result is valid only while the Shot lives. A point off the image is
  // clamped to the nearest edge pixel. In a 450 x 974 image, canvas point (300, 500) is read at
  // about pixel (120, 774), since canvas y runs upwards and rows run down.
  const uint8_t* At(Vec2 canvas) const {
    Vec2 p = mapping.CanvasToPixel(canvas);
    int x = std::clamp(int(p.x), 0, w - 1), y = std::clamp(int(p.y), 0, h - 1);
    return &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
  }
  /// Pixels in a canvas rectangle that differ from the background.
  int Ink(Vec2 min, Vec2 size) const {
    auto r = mapping.ToPixels(min, size);
    int n = 0;
    // Cutting the rectangle to the image lets callers pass boxes that reach past its edge.
    for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, h); ++y)
      for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, w); ++x) {
        const uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
        // Alpha is ignored, and a soft edge pixel counts as much as a solid one.
        n += !(p[0] == 0 && p[1] == 0 && p[2] == 255);
      }
    return n;
  }
};

class SdlRendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // SDL reads this variable while its video starts up, so it must be set before SDL_Init.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_Quit(); }

  // The default size has nearly the canvas's proportions at about 0.4 pixels to a unit, so the
  // bars are negligible. Each call makes a new renderer that has no earlier frame to build on.
  std::unique_ptr<SdlRenderer> Headless(int w = 450, int h = 974) {
    auto r = SdlRenderer::ForSurface(w, h);
    EXPECT_TRUE(r);
    return r;
  }
  // Shapes are prepared for a given pixel size, so the list takes it from the renderer that will
  // draw it.
  void Begin(SdlRenderer& r) { list.Reset(r.UnitsPerPixel()); }

  DrawList list;
};

TEST_F(SdlRendererTest, DrawsAntiAliasedShapesWithCanvasOriginBottomLeft) {
  auto r = Headless();
  Begin(*r);
  list.Circle({300, 500}, 200, Color(1, 0, 0));
  list.Rect({800, 2200}, {200, 200}, Color(0, 1, 0));
  r->Draw(list, kBackground);
  Shot s = Shot::Of(*r);
  ASSERT_EQ(s.w, 450);
  const uint8_t* centre = s.At({300, 500});
  EXPECT_EQ(centre[0], 255);
  EXPECT_EQ(centre[2], 0);
  const uint8_t* corner = s.At({5, 5});
  EXPECT_EQ(corner[2], 255);
  EXPECT_EQ(corner[0], 0);
  EXPECT_EQ(s.At({900, 2300})[1], 255);  // near the top, so y was flipped
  // Along the circle's edge some pixels are part red, part blue: the rim is soft.
  int blended = 0;
  // The rim crosses y = 500 at x = 300 + 200 = 500. A step of one unit is about 0.4 pixels, so the
  // same pixel may be counted more than once.
  for (float x = 480; x < 520; x += 1) {
    const uint8_t* p = s.At({x, 500});
    blended += p[0] > 20 && p[0] < 235;
  }
  EXPECT_GE(blended, 1);
}

TEST_F(SdlRendererTest, ClipsToTheClipStack) {
  auto r = Headless();
  Begin(*r);
  list.PushClip({0, 0}, {kW, kH / 2});
  list.Rect({0, 0}, {kW, kH}, Color(1, 1, 1));
  list.PushClip({2000, 0}, {10, 10});  // off the outer clip: draws nothing
  list.Rect({0, 0}, {kW, kH}, Color(1, 0, 0));
  list.PopClip();
  list.PopClip();
  // Drawn after both clips are popped and in the upper half, so it shows that the full canvas is
  // open again.
  list.Circle({100, 2300}, 50, Color(0, 1, 0));
  r->Draw(list, kBackground);
  Shot s = Shot::Of(*r);
  EXPECT_EQ(s.At({500, 600})[0], 255);
  // Green tells white from red here: had the empty inner clip been taken for no clip, the red
  // rectangle would have covered this point and left green at 0.
  EXPECT_EQ(s.At({500, 600})[1], 255);
  // The strip starts 10 units above the clip's edge to leave room for rounding to whole pixels.
  EXPECT_EQ(s.Ink({0, kH / 2 + 10}, {kW, 100}), 0);
  EXPECT_EQ(s.At({100, 2300})[1], 255);
}

TEST_F(SdlRendererTest, TextPutsInkInsideItsBox) {
  auto r = Headless();
  const struct {
    const char* text;
    const char* language;
  } cases[] = {
      {"Duel Party", ""},
      {"\xE0\xA4\xA6\xE0\xA5\x8B \xE0\xA4\x96\xE0\xA4\xBF\xE0\xA4\xB2\xE0\xA4\xBE\xE0\xA4\xA1\xE0\xA4\xBC\xE0\xA5\x80", "Hindi"},  // two players
      {"\xE0\xB8\x9C\xE0\xB8\xB9\xE0\xB9\x89\xE0\xB9\x80\xE0\xB8\xA5\xE0\xB9\x88\xE0\xB8\x99", "Thai"},                                    // player
      {"\xE8\xB4\x8F\xE5\xAE\xB6", "Chinese"},
      {"\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4", ""},  // Korean, found from the text alone
  };
  for (const auto& c : cases) {
    Begin(*r);
    TextStyle style;
    style.size = 120;
    style.language = c.language;
    // The box spans y 1000 to 1300. The checks below start 10 units outside it, about 4 pixels, so
    // soft glyph edges do not count as overflow.
    list.Text(c.text, {100, 1000}, {925, 300}, style);
    r->Draw(list, kBackground);
    Shot s = Shot::Of(*r);
    EXPECT_GT(s.Ink({100, 1000}, {925, 300}), 200) << c.text;
    EXPECT_EQ(s.Ink({0, 0}, {kW, 990}), 0) << c.text;
    EXPECT_EQ(s.Ink({0, 1310}, {kW, kH - 1310}), 0) << c.text;
  }
}

TEST_F(SdlRendererTest, TextAlignsAndShrinksToFit) {
  auto r = Headless();
  Begin(*r);
  TextStyle left;
  left.size = 100;
  left.h = HAlign::Left;
  left.v = VAlign::Top;
  list.Text("Hi", {0, 2000}, {kW, 400}, left);
  TextStyle tooLong;
  tooLong.size = 200;
  // At size 200 this title is far wider than 500 units and does not wrap, so it has to shrink to
  // stay between x 300 and 800.
  list.Text("A very long title that cannot fit", {300, 1000}, {500, 200}, tooLong);
  TextStyle wrapped;
  wrapped.size = 80;
  wrapped.wrap = true;
  list.Text("several words that wrap over lines", {300, 300}, {500, 500}, wrapped);
  r->Draw(list, kBackground);
  Shot s = Shot::Of(*r);
  // The box covers y 2000 to 2400 and y runs upwards, so its top lies at 2250 and above.
  EXPECT_GT(s.Ink({0, 2250}, {300, 150}), 50);   // top-left corner of the box
  EXPECT_EQ(s.Ink({400, 2000}, {725, 400}), 0);  // nothing on the right
  EXPECT_GT(s.Ink({300, 1000}, {500, 200}), 200);
  EXPECT_EQ(s.Ink({0, 950}, {290, 300}) + s.Ink({810, 950}, {315, 300}), 0);
  EXPECT_GT(s.Ink({300, 300}, {500, 500}), 200);
  EXPECT_EQ(s.Ink({0, 300}, {290, 500}) + s.Ink({810, 300}, {315, 500}), 0);
}

TEST_F(SdlRendererTest, MeasureTextIsInCanvasUnitsWhateverTheOutput) {
  // The outputs differ fivefold in size, yet the measurements must be exactly equal: a layout that
  // relies on them must not shift with the window.
  auto small = Headless(225, 487), big = Headless(1125, 2436);
  TextStyle style;
  style.size = 100;
  Vec2 a = small->MeasureText("Score 10", style), b = big->MeasureText("Score 10", style);
  EXPECT_GT(a.x, 200);
  EXPECT_EQ(a, b);
  EXPECT_NEAR(a.y, 136, 20);
  // Without wrapping, the text after the newline adds neither width nor height to the result.
  EXPECT_EQ(big->MeasureText("Score 10\nsecond line", style), a);
  EXPECT_GT(big->MeasureText("Score 100", style).x, a.x);
}

TEST_F(SdlRendererTest, RenderTargetsAccumulateAndDrawTextured) {
  auto r = Headless();
  int target = r->CreateTarget(100, 100, Color(1, 1, 1));
  ASSERT_GE(target, 0);
  // Coverage is a share from 0 to 1 of the target's pixels that lie within the tolerance of the
  // colour; a freshly cleared target is entirely its clear colour.
  EXPECT_NEAR(r->TargetCoverage(target, Color(1, 1, 1), 0.05f), 1, 1e-6f);
  DrawList paint;
  // One unit per pixel, so positions in this list are pixels of the target.
  paint.Reset(1);
  paint.Circle({25, 50}, 20, Color(1, 0, 0));
  r->DrawIntoTarget(target, paint);
  paint.Reset(1);
  paint.Circle({75, 50}, 20, Color(1, 0, 0));
  // The first disc must survive this second call, since the coverage below counts both.
  r->DrawIntoTarget(target, paint);
  // Two discs of radius 20 in 100 x 100 pixels: 2 x pi x 400 / 10000, about 0.251.
  float expected = 2 * kPi * 400 / 10000;
  // Half-way tolerance splits each rim pixel to the colour it is nearer to.
  EXPECT_NEAR(r->TargetCoverage(target, Color(1, 0, 0), 0.5f), expected, 0.01f);
  EXPECT_NEAR(r->TargetCoverage(target, Color(1, 1, 1), 0.5f), 1 - expected, 0.01f);
  // A tight tolerance leaves out the blended rim pixels, so the share falls below the true area.
  EXPECT_LT(r->TargetCoverage(target, Color(1, 0, 0), 0.02f), expected);
  EXPECT_EQ(r->TargetCoverage(target + 7, Color(1, 0, 0), 0.1f), 0);

  // The target on screen: the left disc lands on the left, uv's v runs upwards.
  Begin(*r);
  const Color white{1, 1, 1, 1};
  // Two triangles make a square of 1000 units, ten to a target pixel. The left disc's centre (25,
  // 50) therefore shows at (250, 500), and the gap between the discs at (500, 500).
  list.Triangles({{{0, 0}, white, {0, 0}}, {{1000, 0}, white, {1, 0}}, {{1000, 1000}, white, {1, 1}},
                  {{0, 0}, white, {0, 0}}, {{1000, 1000}, white, {1, 1}}, {{0, 1000}, white, {0, 1}}},
                 target);
  r->Draw(list, kBackground);
  Shot s = Shot::Of(*r);
  EXPECT_EQ(s.At({250, 500})[1], 0);
  EXPECT_EQ(s.At({500, 500})[1], 255);
  EXPECT_EQ(s.At({500, 900})[1], 255);
}

/// A small random scene that changes a little each frame the way screens do: things move,
/// recolour, come, go, change places in the drawing order, fade, and clips open and close.
struct ChangingScene {
  struct Thing {
    int kind;  // 0 circle, 1 rounded rect, 2 text, 3 pixels, 4 line
    Vec2 pos;
    float size;
    Color colour;
    bool clipped;
  };
  // A seed fixes the sequence of raw numbers, so a failing seed and frame can be run again with
  // the same build.
  std::mt19937 rng;
  std::vector<Thing> things;
  // Shared by the things of kind 3, so one changed byte alters the picture in several places at
  // once.
  std::shared_ptr<PixelImage> image = std::make_shared<PixelImage>(8, 8);

  explicit ChangingScene(unsigned seed) : rng(seed) {
    for (int i = 0; i < 40; ++i) things.push_back(Random());
  }
  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
  // Colours are partly transparent, so overlapping things blend and a wrong drawing order shows in
  // the pixels. About one thing in four is clipped.
  Thing Random() {
    return {int(rng() % 5), {Uniform(0, kW), Uniform(0, kH)}, Uniform(10, 300),
            Color(Uniform(0, 1), Uniform(0, 1), Uniform(0, 1), Uniform(0.3f, 1)), rng() % 4 == 0};
  }
  // Makes zero to three changes, so some frames repeat the one before exactly.
  void Change() {
    for (int n = int(rng() % 4); n > 0; --n) {
      Thing& t = things[rng() % things.size()];
      switch (rng() % 7) {
        case 0: t.pos += {Uniform(-40, 40), Uniform(-40, 40)}; break;
        case 1: t.colour = t.colour.WithAlpha(Uniform(0.2f, 1)); break;
        case 2: std::swap(t, things[rng() % things.size()]); break;
        // Erasing invalidates the reference t, which is not used again before the next round picks
        // a new one.
        case 3: things.erase(things.begin() + std::ptrdiff_t(rng() % things.size())); break;
        case 4: things.push_back(Random()); break;
        case 5: t.clipped = !t.clipped; break;
        case 6:
          // Picks one of 64 pixels and one of its 4 channels; the highest index is 63 x 4 + 3 =
          // 255, the last byte.
          image->data()[(rng() % 64) * 4 + rng() % 4] = uint8_t(rng());
          // The image object stays the same when its bytes change, so the change has to be
          // announced.
          image->Touch();
          break;
      }
      // An empty list would make the next rng() % things.size() divide by zero.
      if (things.empty()) things.push_back(Random());
    }
  }
  void Draw(DrawList& list) const {
    for (const Thing& t : things) {
      if (t.clipped) list.PushClip({200, 300}, {600, 900});
      switch (t.kind) {
        case 0: list.Circle(t.pos, t.size, t.colour); break;
        case 1: list.RoundRect(t.pos, {t.size * 2, t.size}, 20, t.colour); break;
        case 2: {
          TextStyle style;
          style.size = 60;
          style.color = t.colour;
          style.outline = t.size > 150 ? 4 : 0;
          list.Text("Duel", t.pos, {t.size * 2, 100}, style);
          break;
        }
        case 3: list.Pixels(image, t.pos, {t.size, t.size}, t.colour); break;
        case 4: list.Line(t.pos, t.pos + Vec2{t.size, t.size * 0.5f}, 12, t.colour); break;
      }
      if (t.clipped) list.PopClip();
    }
  }
};

TEST_F(SdlRendererTest, RepaintingOnlyWhatChangedDrawsWhatAWholeFrameWould) {
  for (unsigned seed : {1u, 2u, 3u}) {
    // Lives through all 25 frames, so an area it wrongly leaves unpainted stays visible and is
    // caught in that frame or a later one.
    auto kept = Headless();
    ChangingScene scene(seed);
    for (int frame = 0; frame < 25; ++frame) {
      scene.Change();
      Begin(*kept);
      scene.Draw(list);
      kept->Draw(list, kBackground);
      // It has the same size as the kept renderer, so one list, reset for that one's pixel size,
      // suits both.
      auto whole = Headless();  // a renderer that has drawn nothing before
      whole->Draw(list, kBackground);
      const Shot a = Shot::Of(*kept), b = Shot::Of(*whole);
      ASSERT_EQ(a.px.size(), b.px.size());
      size_t differing = 0;
      // Counts bytes, not pixels, and no tolerance is given: partial repainting must match to the
      // bit.
      for (size_t i = 0; i < a.px.size(); ++i) differing += a.px[i] != b.px[i];
      ASSERT_EQ(differing, 0u) << "seed " << seed << " frame " << frame;
    }
  }
}

TEST_F(SdlRendererTest, AStillFrameSendsOnlyItsCopyAndAMovedShapeOnlyItsNeighbours) {
  auto r = Headless();
  auto frame = [&](Vec2 ball) {
    Begin(*r);
    for (int i = 0; i < 30; ++i) list.Circle({float(40 * i), float(80 * i)}, 30, Color(1, 0, 0));
    list.Circle(ball, 40, Color(0, 1, 0));
    return r->Draw(list, kBackground);
  };
  const Renderer::Sent first = frame({500, 500});
  EXPECT_GT(first.vertices, list.vertices().size() / 2);  // all that is on screen
  const Renderer::Sent still = frame({500, 500});
  // Four vertices in one call are a single rectangle that copies the kept picture to the output.
  EXPECT_EQ(still.vertices, 4u);
  EXPECT_EQ(still.calls, 1u);
  // The ball moves 20 units, so the area it left and the area it now covers need repainting, while
  // the far circles do not.
  const Renderer::Sent moved = frame({520, 500});
  EXPECT_GT(moved.vertices, 4u);
  EXPECT_LT(moved.vertices, first.vertices / 4);
  // At x 520 with radius 40 the ball reaches 560; before the move it ended at 540, so this point
  // is green only if the new place was painted.
  EXPECT_EQ(Shot::Of(*r).At({555, 500})[1], 255);  // the ball is where it went
}

TEST_F(SdlRendererTest, ADeviceThatLostItsTexturesGetsAWholeFrame) {
  auto r = Headless();
  auto frame = [&] {
    Begin(*r);
    list.Circle({500, 500}, 100, Color(1, 0, 0));
    return r->Draw(list, kBackground).vertices;
  };
  const size_t whole = frame();
  EXPECT_EQ(frame(), 4u);
  // SDL sends this event when the contents of render targets are lost. Pushing it by hand imitates
  // that without a real device reset.
  SDL_Event reset{};
  reset.type = SDL_RENDER_TARGETS_RESET;
  SDL_PushEvent(&reset);
  EXPECT_EQ(frame(), whole);
  // One event costs one whole frame, after which the kept picture is used again.
  EXPECT_EQ(frame(), 4u);
  // A new clear colour is everywhere too.
  Begin(*r);
  list.Circle({500, 500}, 100, Color(1, 0, 0));
  EXPECT_EQ(r->Draw(list, Color(0, 1, 0)).vertices, whole);
}

TEST_F(SdlRendererTest, PaintingIntoATargetRepaintsWhereItIsShown) {
  auto r = Headless();
  const int target = r->CreateTarget(10, 10, Color(1, 1, 1));
  const Color white{1, 1, 1, 1};
  // Returns the green byte at a point inside the triangle: 255 while the target is white, 0 once
  // it is painted red.
  auto frame = [&] {
    Begin(*r);
    list.Triangles({{{0, 0}, white, {0, 0}}, {{500, 0}, white, {1, 0}}, {{500, 500}, white, {1, 1}}}, target);
    r->Draw(list, kBackground);
    return Shot::Of(*r).At({400, 100})[1];
  };
  EXPECT_EQ(frame(), 255);
  DrawList paint;
  paint.Reset(1);
  paint.Rect({0, 0}, {10, 10}, Color(1, 0, 0));
  r->DrawIntoTarget(target, paint);
  // The list is the same in both frames, so the repaint can only come from the target's own
  // change.
  EXPECT_EQ(frame(), 0);
}

TEST_F(SdlRendererTest, WindowToCanvasFollowsTheLetterbox) {
  // Twice as wide as the usual 450 pixels, so each bar takes 225. Window point (225, 974) is then
  // the canvas's bottom left corner.
  auto wide = Headless(900, 974);  // bars left and right
  Vec2 mid = wide->WindowToCanvas(450, 487);
  EXPECT_NEAR(mid.x, kW / 2, 2);
  EXPECT_NEAR(mid.y, kH / 2, 2);
  Vec2 barEdge = wide->WindowToCanvas(225, 974);
  EXPECT_NEAR(barEdge.x, 0, 3);
  EXPECT_NEAR(barEdge.y, 0, 3);

  // The offscreen driver's GL comes from a driver library that leaks; the window path is the
  // same with SDL's software renderer.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The hints above must be set before the renderer is made for this window; they are reset at the
  // end so that later tests do not inherit them.
  SDL_Window* window = SDL_CreateWindow("t", 0, 0, 450, 974, SDL_WINDOW_HIDDEN);
  ASSERT_TRUE(window) << SDL_GetError();
  {
    // The inner block destroys the renderer before its window is destroyed.
    auto windowed = Renderer::CreateWindowed(window);
    ASSERT_TRUE(windowed);
    Vec2 top = windowed->WindowToCanvas(0, 0);
    EXPECT_NEAR(top.x, 0, 1);
    EXPECT_NEAR(top.y, kH, 1);
    DrawList frame;
    frame.Reset(windowed->UnitsPerPixel());
    frame.Rect({0, 0}, {kW, kH / 2}, Color(1, 0, 0));
    windowed->Draw(frame, kBackground);
    auto path = (std::filesystem::temp_directory_path() / "dp_render_window.png").string();
    // The picture is saved before Present because SDL does not promise the back buffer's contents
    // afterwards.
    ASSERT_TRUE(windowed->SavePng(path));
    windowed->Present();
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_TRUE(png);
    EXPECT_NEAR(png->w, 450, 1);
    EXPECT_NEAR(png->h, 974, 1);
    SDL_FreeSurface(png);
    std::filesystem::remove(path);
  }
  SDL_DestroyWindow(window);
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
}

TEST_F(SdlRendererTest, SavesWhatWasDrawnAsPng) {
  auto r = Headless();
  Begin(*r);
  list.Circle({kW / 2, kH / 2}, 300, Color(1, 0, 0));
  r->Draw(list, kBackground);
  auto path = (std::filesystem::temp_directory_path() / "dp_render_headless.png").string();
  ASSERT_TRUE(r->SavePng(path));
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_TRUE(png);
  // A loaded PNG may come in another pixel layout; converting fixes the byte order to red, green,
  // blue, alpha.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  // The row offset uses pitch, since a surface's rows may be longer than width x 4 bytes.
  auto* p = static_cast<uint8_t*>(rgba->pixels) + size_t(rgba->h / 2) * size_t(rgba->pitch) + size_t(rgba->w / 2) * 4;
  EXPECT_EQ(p[0], 255);
  EXPECT_EQ(p[2], 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
  std::filesystem::remove(path);
  EXPECT_FALSE(r->SavePng("/nonexistent-dir/x.png"));
}

TEST(FontLibrary, DetectsTheScriptOfTheText) {
  // Latin letters give way to another script in the same text, and kana decides over Han. Empty
  // text and bytes that are not valid UTF-8 fall back to Latin.
  const struct {
    const char* text;
    Script script;
  } cases[] = {
      {"Hello", Script::Latin},
      {"", Script::Latin},
      {"AI \xE0\xA4\xB9\xE0\xA4\xBF", Script::Devanagari},
      {"\xE0\xB8\x9C\xE0\xB8\xB9\xE0\xB9\x89", Script::Thai},
      {"\xE8\xB4\x8F\xE5\xAE\xB6", Script::Han},
      {"\xE5\x8B\x9D\xE3\x81\xA1", Script::Kana},  // kanji then hiragana: Japanese
      {"\xED\x95\x9C", Script::Hangul},
      {"\xFF\xFE broken", Script::Latin},
  };
  for (const auto& c : cases) EXPECT_EQ(DetectScript(c.text), c.script) << c.text;
}

TEST(TextLayout, WrapsScriptsWrittenWithoutSpaces) {
  FontLibrary fonts;
  TextStyle style;
  const char* const texts[] = {
      "交互に印を置き、3つ並べればそのラウンドの勝ち。先に3ラウンド取った方の勝ち！",
      "在你開始新的錦標賽之前，這場錦標賽的進度都會保留。",
      "ความคืบหน้าในทัวร์นาเมนต์นี้จะถูกเก็บไว้จนกว่าคุณจะเริ่มทัวร์นาเมนต์ใหม่",
  };
  for (const char* text : texts) {
    // These texts offer few or no spaces to break at, so staying within 400 requires breaks inside
    // runs of characters.
    TextLayout t = TextLayout::Make(fonts, text, style, 40, 400);
    ASSERT_FALSE(t.empty()) << text;
    EXPECT_LE(t.width(), 400) << text;
    EXPECT_GT(t.height(), 2 * t.lineHeight()) << text;  // three lines or more
  }
  TextLayout latin = TextLayout::Make(fonts, "Unbreakablewordthatistoolong", style, 40, 100);
  EXPECT_GT(latin.width(), 100);  // words of spaced scripts stay whole
  EXPECT_EQ(latin.height(), latin.lineHeight());
}

TEST(TextRenderer, CacheStaysBounded) {
  // The software renderer draws into this surface, so the surface is freed last.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    // The inner block ends the text renderer before the SDL renderer it was given is destroyed.
    TextRenderer text(sdl);
    DrawList list;
    list.Reset(1);
    // The strings "0" to "599" are distinct, so they cannot share a cached block, and 600 of them
    // exceed the limit of 512.
    for (int i = 0; i < 600; ++i) list.Text(std::to_string(i), {0, 0}, {200, 50}, {});
    Letterbox mapping = Letterbox::Identity(200, 200);
    for (const auto& cmd : list.commands()) text.Draw(cmd, mapping);
    EXPECT_LE(text.cachedBlocks(), 512u);
    // The lower bound shows that the limit is not met by keeping next to nothing.
    EXPECT_GT(text.cachedBlocks(), 100u);
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace eng
