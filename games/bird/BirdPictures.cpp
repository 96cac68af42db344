/*
 * Draws bird dodge's images from plain shapes, at whatever size the caller asks for. Each drawing
 * function wraps its rectangle in a Box, which turns fractions of the width and height into points
 * with y growing upwards, and multiplies its colours by the caller's tint. Bird, Feather and Puff
 * are shared shapes that the red and blue wrappers, the sky strip and the emblem call. Register
 * ties the drawing functions to their picture paths and is the only way to reach them from
 * outside.
 */
#include "games/bird/BirdPictures.h"

#include <cmath>
#include <tuple>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "util/Palette.h"
#include "util/PictureBox.h"
#include "util/Sides.h"

namespace BirdGame::Pictures {
namespace {
using eng::Color;
using eng::DrawList;
using eng::Vec2;
using Box = dp::PictureBox;

// The bars are this game's own green; the birds keep the sides' red and blue.
constexpr Color kPipe = Color::Rgb255(96, 186, 92);
constexpr Color kPipeLight = Color::Rgb255(150, 222, 124);
constexpr Color kPipeDeep = Color::Rgb255(46, 118, 64);
constexpr Color kCloudWhite = Color(1, 1, 1, 0.16f);

// A bird seen from above, flying up the lane: wings spread to both sides, beak ahead.
void Bird(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const Box b{min, size};
  // The three side colours take the tint here, once. Shapes below use them as they are, since
  // multiplying again would apply the tint twice.
  const Color body = dp::Sides::Colour(red) * tint, deep = dp::Sides::Deep(red) * tint;
  const Color light = dp::Sides::Light(red) * tint;
  // The shadow has the body's radii but sits a tenth of the height lower, so it shows beneath the
  // body.
  d.Ellipse(b(0.5f, 0.4f), {b.W(0.2f), b.H(0.36f)}, Color(0, 0, 0, 0.18f) * tint);
  // The sign mirrors one wing onto both sides. The tip at 0.5 + side * 0.5 lands on x = 0 or x =
  // 1, so the wings already span the full width and a larger factor would leave the picture.
  for (float side : {-1.f, 1.f}) {
    const std::vector<Vec2> wing = {b(0.5f + side * 0.12f, 0.62f), b(0.5f + side * 0.5f, 0.7f),
                                    b(0.5f + side * 0.46f, 0.5f), b(0.5f + side * 0.34f, 0.36f),
                                    b(0.5f + side * 0.12f, 0.38f)};
    d.Polygon(wing, deep);
    d.Line(b(0.5f + side * 0.16f, 0.55f), b(0.5f + side * 0.42f, 0.6f), b.W(0.03f), light);
    d.Line(b(0.5f + side * 0.16f, 0.46f), b(0.5f + side * 0.36f, 0.46f), b.W(0.03f), light);
  }
  const std::vector<Vec2> tail = {b(0.42f, 0.2f), b(0.36f, 0.02f), b(0.5f, 0.1f), b(0.64f, 0.02f), b(0.58f, 0.2f)};
  d.Polygon(tail, deep);
  // The body comes after the wings and tail so that it covers their inner ends.
  d.Ellipse(b(0.5f, 0.5f), {b.W(0.2f), b.H(0.36f)}, body);
  d.Ellipse(b(0.5f, 0.46f), {b.W(0.11f), b.H(0.22f)}, light);
  d.Ellipse(b(0.46f, 0.66f), {b.W(0.05f), b.H(0.08f)}, Color(1, 1, 1, 0.35f) * tint);
  const std::vector<Vec2> beak = {b(0.44f, 0.82f), b(0.5f, 0.98f), b(0.56f, 0.82f)};
  d.Polygon(beak, dp::Palette::Gold * tint);
  for (float side : {-1.f, 1.f}) {
    const Vec2 eye = b(0.5f + side * 0.1f, 0.76f);
    d.Circle(eye, b.W(0.045f), Color::White() * tint);
    d.Circle(eye + Vec2{0, b.H(0.01f)}, b.W(0.025f), dp::Palette::Ink * tint);
  }
}

void DrawBirdRed(DrawList& d, Vec2 min, Vec2 size, Color tint) { Bird(d, min, size, tint, true); }
void DrawBirdBlue(DrawList& d, Vec2 min, Vec2 size, Color tint) { Bird(d, min, size, tint, false); }

// A pipe standing up, its rim at the top: laid over, the rim is the tip in the lane.
void DrawPipeline(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  // The smaller limit wins, which keeps the rim in proportion on short and long bars alike. At 120
  // by 700 the choices are 108 and 98, so the rim is 98 high.
  const float rim = std::min(b.W(0.9f), b.H(0.14f));
  d.RoundRect(b(0.06f, -0.02f), {b.W(0.88f), b.H(1.f) - rim}, 0, kPipeDeep * tint);
  d.GradientRect(b(0.12f, -0.02f), {b.W(0.76f), b.H(1.f) - rim}, 0, kPipe * tint, kPipeLight * tint);
  d.Rect(b(0.22f, 0), {b.W(0.1f), b.H(1.f) - rim}, Color(1, 1, 1, 0.25f) * tint);
  const Vec2 rimMin{min.x, min.y + size.y - rim};
  d.RoundRect(rimMin, {size.x, rim}, rim * 0.2f, kPipeDeep * tint);
  // Both insets are fractions of the width, so the dark border is equally thick on all sides. At
  // width 120 it is 6 units, leaving a face 108 wide and, with a rim of 98, 86 high.
  d.RoundRect(rimMin + Vec2{b.W(0.05f), b.W(0.05f)}, {b.W(0.9f), rim - b.W(0.1f)}, rim * 0.15f, kPipe * tint);
  d.Rect(rimMin + Vec2{b.W(0.16f), b.W(0.08f)}, {b.W(0.1f), rim - b.W(0.16f)}, Color(1, 1, 1, 0.3f) * tint);
}

void Feather(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const Box b{min, size};
  // Both radii come from the width alone, so the mark stays round even in a rectangle that is not
  // square.
  d.Circle(b(0.5f, 0.5f), b.W(0.42f), dp::Sides::Light(red).WithAlpha(0.5f) * tint);
  d.Circle(b(0.5f, 0.5f), b.W(0.26f), Color(1, 1, 1, 0.8f) * tint);
}

void DrawFlyIcoRed(DrawList& d, Vec2 min, Vec2 size, Color tint) { Feather(d, min, size, tint, true); }
void DrawFlyIcoBlue(DrawList& d, Vec2 min, Vec2 size, Color tint) { Feather(d, min, size, tint, false); }

void Puff(DrawList& d, Vec2 c, float r, Color col) {
  // A flat base with two bumps of unequal size. The cloud reaches 1.5 r to either side and 1.1 r
  // above its centre, which matters when placing one near an edge.
  d.Ellipse(c, {r * 1.5f, r * 0.62f}, col);
  d.Circle(c + Vec2{-r * 0.55f, r * 0.25f}, r * 0.55f, col);
  d.Circle(c + Vec2{r * 0.25f, r * 0.4f}, r * 0.7f, col);
}

// Scattered clouds whose tops and bottoms leave the strip's edges clear, so two strips
// stacked show no seam.
void DrawCloud(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  struct Spot { float x, y, r; };
  // Positions scale with both sides but radii only with the width, so the clear margin depends on
  // a tall strip. At 1125 by 2698 the last spot has its centre at 2482 and its top at about 2594,
  // some 104 units below the edge. Check this sum when moving or enlarging a spot.
  const Spot spots[] = {{0.18f, 0.08f, 0.12f}, {0.78f, 0.2f, 0.16f}, {0.3f, 0.36f, 0.1f}, {0.7f, 0.5f, 0.13f},
                        {0.15f, 0.62f, 0.15f}, {0.62f, 0.76f, 0.1f}, {0.28f, 0.9f, 0.13f}, {0.86f, 0.92f, 0.09f}};
  for (const Spot& s : spots) Puff(d, b(s.x, s.y), b.W(s.r), kCloudWhite * tint);
}

void DrawTriggerAni(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  const Vec2 c = b(0.5f, 0.5f);
  d.Ring(c, b.W(0.4f), b.W(0.06f), Color::White() * tint);
  for (int i = 0; i < 8; ++i) {
    const float a = float(i) * eng::kPi / 4;
    // Eight rays, 45 degrees apart, run from 0.18 to 0.32 of the width and so stop short of the
    // ring at 0.4.
    const Vec2 dir{std::cos(a), std::sin(a)};
    d.Line(c + dir * b.W(0.18f), c + dir * b.W(0.32f), b.W(0.05f), dp::Palette::Gold * tint);
  }
  d.Circle(c, b.W(0.1f), Color(1, 1, 1, 0.8f) * tint);
}

void DrawSkin(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  d.RoundRect(min, size, b.W(0.14f), dp::Palette::BlueLight * tint);
  Puff(d, b(0.3f, 0.78f), b.W(0.12f), Color(1, 1, 1, 0.7f) * tint);
  Puff(d, b(0.76f, 0.3f), b.W(0.09f), Color(1, 1, 1, 0.6f) * tint);
  // Two bars laid in from either edge, and a bird threading between them.
  for (const auto& [x, y, w] : {std::tuple{0.f, 0.68f, 0.5f}, std::tuple{0.42f, 0.14f, 0.58f}}) {
    d.Rect(b(x, y), {b.W(w), b.H(0.13f)}, kPipeDeep * tint);
    d.Rect(b(x, y + 0.02f), {b.W(w), b.H(0.09f)}, kPipe * tint);
    // The rim belongs at the inner tip. The left bar ends at 0.5, so its rim starts at 0.44; the
    // right bar starts at 0.42 and its rim sits right there.
    const float rimX = x == 0 ? x + w - 0.06f : x;
    d.RoundRect(b(rimX, y - 0.02f), {b.W(0.06f), b.H(0.17f)}, b.W(0.01f), kPipeDeep * tint);
  }
  // The bird goes last, over the bars, and gets the plain tint because Bird applies it itself.
  Bird(d, b(0.28f, 0.26f), {b.W(0.44f), b.H(0.4f)}, tint, true);
}

}  // namespace

void Register(eng::Resources& r) {
  r.RegisterPicture(kSkin, DrawSkin);
  r.RegisterPicture(kBirdRed, DrawBirdRed);
  r.RegisterPicture(kBirdBlue, DrawBirdBlue);
  r.RegisterPicture(kPipeline, DrawPipeline);
  r.RegisterPicture(kFlyIcoRed, DrawFlyIcoRed);
  r.RegisterPicture(kFlyIcoBlue, DrawFlyIcoBlue);
  r.RegisterPicture(kCloud, DrawCloud);
  r.RegisterPicture(kTriggerAni, DrawTriggerAni);
}

}  // namespace BirdGame::Pictures
