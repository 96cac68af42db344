/*
 * Paints the game's pictures from plain shapes. Each function gets a rectangle and lays shapes
 * over one another, so the order of the calls decides what covers what. Positions are fractions of
 * the rectangle, with y growing upwards, which keeps the layout at any size, and colours are
 * multiplied by the tint, so a whole picture can be faded or coloured at once. Register ties the
 * functions to the paths by which the pictures are asked for.
 */
#include "games/catchanimals/CatchAnimalsPictures.h"

#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "util/Palette.h"
#include "util/PictureBox.h"
#include "util/Sides.h"

namespace CatchAnimalsGame::Pictures {
namespace {
using eng::Color;
using eng::DrawList;
using eng::Vec2;
using Box = dp::PictureBox;

// The meadow, the straw and the wood are this game's own; the shepherds keep red and blue.
constexpr Color kGrass = Color::Rgb255(118, 190, 96);
constexpr Color kGrassLight = Color::Rgb255(140, 206, 112);
constexpr Color kStraw = Color::Rgb255(236, 206, 132);
constexpr Color kWood = Color::Rgb255(160, 108, 64);
constexpr Color kWoodDark = Color::Rgb255(112, 72, 40);
constexpr Color kWool = Color::Rgb255(250, 248, 240);
constexpr Color kWoolShade = Color::Rgb255(214, 210, 200);
constexpr Color kFace = Color::Rgb255(58, 54, 64);
constexpr Color kFlame = Color::Rgb255(255, 136, 40);

void DrawField(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  // The shadow starts 1% outside and is 102% long, so it shows by 1% on every side.
  d.RoundRect(b(-0.01f, -0.01f), {b.W(1.02f), b.H(1.02f)}, b.W(0.04f), Color(0, 0, 0, 0.25f) * tint);
  d.RoundRect(min, size, b.W(0.035f), kGrass * tint);
  // Steps of two leave gaps: light bands start at 0, 2/8, 4/8 and 6/8 of the height, with the
  // darker grass between them.
  for (int i = 0; i < 8; i += 2)
    d.Rect(b(0, float(i) / 8), {size.x, b.H(1.f / 8)}, kGrassLight * tint);
  const Vec2 tufts[] = {{0.2f, 0.3f}, {0.7f, 0.62f}, {0.45f, 0.8f}, {0.85f, 0.2f}, {0.1f, 0.55f}, {0.6f, 0.12f}};
  // Three blades to a tuft: the outer ones lean out from 0.012 at the root to 0.0192 at the tip,
  // the middle one stands straight.
  for (Vec2 t : tufts)
    for (float dx : {-0.012f, 0.f, 0.012f})
      d.Line(b(t.x + dx, t.y), b(t.x + dx * 1.6f, t.y + 0.018f), b.W(0.006f), Color::Rgb255(84, 150, 72) * tint);
}

void DrawPenFloor(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  d.RoundRect(min, size, b.W(0.04f), kStraw * tint);
  for (int i = 0; i < 14; ++i) {
    // Scatters the straws without a random source, so each redraw looks the same: i = 0, 1, 2, 3
    // gives rows 0, 7, 1, 8.
    const float x = 0.05f + 0.065f * float(i), y = 0.1f + 0.06f * float((i * 7) % 13);
    d.Line(b(x, y), b(x + 0.05f, y + 0.03f), b.W(0.008f), Color::Rgb255(206, 170, 96) * tint);
  }
}

void DrawFence(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  // Corners and rim are measured on the shorter side, so upright and lying fences look alike: 100
  // by 20 gets corners of 8 and a dark rim of 4.
  d.RoundRect(min, size, std::min(size.x, size.y) * 0.4f, kWoodDark * tint);
  const float inset = std::min(size.x, size.y) * 0.2f;
  d.RoundRect(min + Vec2{inset, inset}, size - Vec2{inset, inset} * 2, inset, kWood * tint);
}

// A sheep from above, facing up: a cloud of wool, the dark head in front.
void DrawSheep(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  d.Ellipse(b(0.5f, 0.42f), {b.W(0.36f), b.H(0.38f)}, Color(0, 0, 0, 0.15f) * tint);
  d.Ellipse(b(0.5f, 0.45f), {b.W(0.33f), b.H(0.36f)}, kWoolShade * tint);
  // Eight tufts, 45 degrees apart, make the bumpy outline; the circle after them fills the middle.
  for (int i = 0; i < 8; ++i) {
    const float a = float(i) * eng::kPi / 4;
    d.Circle(b(0.5f + 0.22f * std::cos(a), 0.46f + 0.24f * std::sin(a)), b.W(0.13f), kWool * tint);
  }
  d.Circle(b(0.5f, 0.46f), b.W(0.24f), kWool * tint);
  // Drawn after the wool, so that the head lies on top of it.
  d.Ellipse(b(0.5f, 0.8f), {b.W(0.12f), b.H(0.13f)}, kFace * tint);
  for (float side : {-1.f, 1.f}) {
    d.Ellipse(b(0.5f + side * 0.15f, 0.82f), {b.W(0.07f), b.H(0.035f)}, kFace * tint);
    d.Circle(b(0.5f + side * 0.05f, 0.86f), b.W(0.022f), Color::White() * tint);
  }
}

void DrawBoom(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  d.Circle(b(0.48f, 0.44f), b.W(0.36f), Color(0, 0, 0, 0.2f) * tint);
  d.Circle(b(0.5f, 0.46f), b.W(0.34f), dp::Palette::Ink * tint);
  d.Circle(b(0.38f, 0.58f), b.W(0.09f), Color(1, 1, 1, 0.3f) * tint);
  d.RoundRect(b(0.58f, 0.72f), {b.W(0.14f), b.H(0.1f)}, b.W(0.02f), Color::Rgb255(120, 120, 140) * tint);
  d.Line(b(0.66f, 0.8f), b(0.78f, 0.92f), b.W(0.04f), kWood * tint);
  d.Circle(b(0.8f, 0.94f), b.W(0.06f), kFlame * tint);
  d.Circle(b(0.8f, 0.94f), b.W(0.03f), dp::Palette::Gold * tint);
}

// A shepherd from above, facing up: the hat, the shoulders and the crook held ahead.
void Role(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const Box b{min, size};
  d.Ellipse(b(0.5f, 0.42f), {b.W(0.36f), b.H(0.22f)}, Color(0, 0, 0, 0.18f) * tint);
  d.Ellipse(b(0.5f, 0.45f), {b.W(0.34f), b.H(0.2f)}, dp::Sides::Deep(red) * tint);
  d.Ellipse(b(0.5f, 0.47f), {b.W(0.3f), b.H(0.17f)}, dp::Sides::Colour(red) * tint);
  for (float side : {-1.f, 1.f}) d.Circle(b(0.5f + side * 0.3f, 0.6f), b.W(0.07f), Color::Rgb255(255, 214, 180) * tint);
  d.Line(b(0.8f, 0.56f), b(0.8f, 0.95f), b.W(0.04f), kWood * tint);
  // The hook's right end, 0.74 + 0.06 = 0.8, meets the top of the staff, and the half turn curls
  // it over to the left.
  d.Arc(b(0.74f, 0.95f), b.W(0.06f), b.W(0.035f), 0, eng::kPi, kWood * tint);
  d.Circle(b(0.5f, 0.5f), b.W(0.2f), dp::Palette::Gold * tint);
  d.Circle(b(0.5f, 0.5f), b.W(0.13f), Color::Rgb255(226, 168, 40) * tint);
  d.Ring(b(0.5f, 0.5f), b.W(0.15f), b.W(0.025f), dp::Sides::Deep(red) * tint);
}

// A registered picture is given no side, so these two fix it.
void DrawRoleRed(DrawList& d, Vec2 m, Vec2 s, Color t) { Role(d, m, s, t, true); }
void DrawRoleBlue(DrawList& d, Vec2 m, Vec2 s, Color t) { Role(d, m, s, t, false); }

void DrawFootPrint(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  // Painted in the bare tint, with no colour of its own, so that one picture serves both sides'
  // prints.
  d.Ellipse(b(0.3f, 0.35f), {b.W(0.16f), b.H(0.26f)}, tint);
  d.Ellipse(b(0.7f, 0.6f), {b.W(0.16f), b.H(0.26f)}, tint);
}

void DrawTips(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  d.Circle(b(0.5f, 0.5f), b.W(0.48f), dp::Palette::Ink.WithAlpha(0.4f) * tint);
  d.Circle(b(0.5f, 0.52f), b.W(0.44f), dp::Palette::Gold * tint);
  // The bar sits above the dot, which makes an exclamation mark.
  d.Line(b(0.5f, 0.78f), b(0.5f, 0.42f), b.W(0.13f), dp::Palette::Ink * tint);
  d.Circle(b(0.5f, 0.25f), b.W(0.07f), dp::Palette::Ink * tint);
}

void DrawBoomAni(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  const Vec2 c = b(0.5f, 0.5f);
  // Largest first, or the outer star would hide the inner ones.
  for (const auto& [r, col] : {std::pair{0.5f, kFlame}, std::pair{0.34f, dp::Palette::Gold}, std::pair{0.16f, Color::White()}}) {
    std::vector<Vec2> star;
    for (int i = 0; i < 24; ++i) {
      const float a = float(i) * eng::kPi / 12;
      // Even points reach the full radius and odd ones 62% of it, giving twelve spikes: at a width
      // of 100 the outer star has tips at 50 and notches at 31. The width is used for both axes,
      // so the star stays round in any box.
      const float rr = b.W(r) * (i % 2 ? 0.62f : 1.f);
      star.push_back(c + Vec2{std::cos(a) * rr, std::sin(a) * rr});
    }
    d.Polygon(star, col * tint);
  }
}

void DrawSkin(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  d.RoundRect(min, size, b.W(0.14f), kGrass * tint);
  d.RoundRect(b(0.56f, 0.56f), {b.W(0.38f), b.H(0.38f)}, b.W(0.06f), kStraw * tint);
  // Both fences start at 0.54, 0.54, so they join in a corner around the straw.
  DrawFence(d, b(0.54f, 0.54f), {b.W(0.06f), b.H(0.42f)}, tint);
  DrawFence(d, b(0.54f, 0.54f), {b.W(0.42f), b.H(0.06f)}, tint);
  DrawSheep(d, b(0.6f, 0.62f), {b.W(0.3f), b.H(0.3f)}, tint);
  DrawSheep(d, b(0.1f, 0.12f), {b.W(0.34f), b.H(0.34f)}, tint);
  Role(d, b(0.3f, 0.3f), {b.W(0.36f), b.H(0.36f)}, tint, true);
}

}  // namespace

// The draw functions share one signature: corner, size and tint of the rectangle to fill. A new
// picture needs a path in the header and a line here.
void Register(eng::Resources& r) {
  r.RegisterPicture(kSkin, DrawSkin);
  r.RegisterPicture(kField, DrawField);
  r.RegisterPicture(kPenFloor, DrawPenFloor);
  r.RegisterPicture(kFence, DrawFence);
  r.RegisterPicture(kSheep, DrawSheep);
  r.RegisterPicture(kBoom, DrawBoom);
  r.RegisterPicture(kRoleRed, DrawRoleRed);
  r.RegisterPicture(kRoleBlue, DrawRoleBlue);
  r.RegisterPicture(kFootPrint, DrawFootPrint);
  r.RegisterPicture(kTips, DrawTips);
  r.RegisterPicture(kBoomAni, DrawBoomAni);
}

}  // namespace CatchAnimalsGame::Pictures
