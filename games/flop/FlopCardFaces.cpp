/*
 * Paints the flop game's pictures from plain shapes and registers them: a face for each card type,
 * the card back, the table and the skin. A registered painter gets a box and a tint; DrawFace lays
 * paper on a gold rim and lets DrawIcon choose the icon by type. Icons work in unit coordinates
 * through Box, with v growing upwards. Later shapes cover earlier ones, so the order of the draw
 * calls is part of each picture.
 */
#include "games/flop/FlopCardFaces.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "games/flop/FlopTypes.h"
#include "util/Palette.h"
#include "util/PictureBox.h"

namespace FlopGame {
namespace {
using eng::Color;
using eng::DrawList;
using eng::kPi;
using eng::Vec2;

// An icon is drawn in a unit square: P maps (u, v) in 0..1 to the box, S scales a length and
// C tints a colour.
struct Box : dp::PictureBox {
  Color tint;
  Box(Vec2 min, Vec2 size, Color t) : PictureBox{min, size}, tint(t) {}
  Vec2 P(float u, float v) const { return (*this)(u, v); }
  // The boxes built below are square, so one scale serves widths, heights and radii alike.
  float S(float k) const { return W(k); }
  Color C(uint32_t hex, float a = 1) const { return Color::Hex(hex, a) * tint; }
};

void Pineapple(DrawList& d, const Box& b) {
  const Color leaf = b.C(0x3FA34D), leafDark = b.C(0x2E7D32);
  d.Polygon(b.Points({{0.5f, 0.62f}, {0.36f, 0.95f}, {0.47f, 0.7f}}), leaf);
  d.Polygon(b.Points({{0.5f, 0.62f}, {0.64f, 0.95f}, {0.53f, 0.7f}}), leaf);
  d.Polygon(b.Points({{0.44f, 0.62f}, {0.5f, 1.0f}, {0.56f, 0.62f}}), leafDark);
  // The body reaches up to v 0.38 + 0.32 = 0.7 and so hides the lower ends of the leaves, which
  // start at 0.62.
  d.Ellipse(b.P(0.5f, 0.38f), {b.S(0.26f), b.S(0.32f)}, b.C(0xF5B82E));
  const Color hatch = b.C(0xC77F12);
  // As k runs evenly from -2 to 2, the two sets of slanted lines mirror each other about u = 0.5.
  for (int k = -2; k <= 2; ++k) {
    const float o = 0.11f * float(k);
    d.Line(b.P(0.34f + o, 0.14f), b.P(0.62f + o, 0.6f), b.S(0.025f), hatch);
    d.Line(b.P(0.66f + o, 0.14f), b.P(0.38f + o, 0.6f), b.S(0.025f), hatch);
  }
}

void Pinwheel(DrawList& d, const Box& b) {
  d.Line(b.P(0.5f, 0.5f), b.P(0.5f, 0.02f), b.S(0.05f), b.C(0x8D6E63));
  const uint32_t colours[] = {0xE84848, 0xFFC42E, 0x3A7CE6, 0x4CAF50};
  const Vec2 tips[] = {{0.5f, 0.95f}, {0.95f, 0.5f}, {0.5f, 0.05f}, {0.05f, 0.5f}};
  const Vec2 sides[] = {{0.72f, 0.72f}, {0.72f, 0.28f}, {0.28f, 0.28f}, {0.28f, 0.72f}};
  // Each blade is a triangle from the hub to a tip and on to the side point clockwise of it, so
  // the three arrays must keep the same order.
  for (int k = 0; k < 4; ++k)
    d.Polygon({b.P(0.5f, 0.5f), b.P(tips[k].x, tips[k].y), b.P(sides[k].x, sides[k].y)}, b.C(colours[k]));
  // Drawn last to cover the corner where the blades meet.
  d.Circle(b.P(0.5f, 0.5f), b.S(0.05f), b.C(0xFFFFFF));
}

void Flower(DrawList& d, const Box& b) {
  d.Line(b.P(0.5f, 0.45f), b.P(0.5f, 0.02f), b.S(0.05f), b.C(0x3FA34D));
  d.Ellipse(b.P(0.62f, 0.16f), {b.S(0.1f), b.S(0.05f)}, b.C(0x3FA34D));
  for (int k = 0; k < 5; ++k) {
    // Starts straight up and steps by 72 degrees. Petal 1 is at 162 degrees, with its centre near
    // (0.31, 0.66).
    const float a = kPi / 2 + 2 * kPi * float(k) / 5;
    d.Circle(b.P(0.5f + 0.2f * std::cos(a), 0.6f + 0.2f * std::sin(a)), b.S(0.15f), b.C(0xF06292));
  }
  // The petals, 0.15 in radius and 0.2 from the middle, leave a small hole there that this disc
  // fills.
  d.Circle(b.P(0.5f, 0.6f), b.S(0.12f), b.C(0xFFC42E));
}

void Butterfly(DrawList& d, const Box& b) {
  d.Ellipse(b.P(0.29f, 0.66f), {b.S(0.22f), b.S(0.2f)}, b.C(0x8E44AD));
  d.Ellipse(b.P(0.71f, 0.66f), {b.S(0.22f), b.S(0.2f)}, b.C(0x8E44AD));
  d.Ellipse(b.P(0.33f, 0.32f), {b.S(0.16f), b.S(0.15f)}, b.C(0xF39C12));
  d.Ellipse(b.P(0.67f, 0.32f), {b.S(0.16f), b.S(0.15f)}, b.C(0xF39C12));
  d.Circle(b.P(0.27f, 0.68f), b.S(0.07f), b.C(0xFFFFFF, 0.85f));
  d.Circle(b.P(0.73f, 0.68f), b.S(0.07f), b.C(0xFFFFFF, 0.85f));
  // The body comes after the wings because they do not meet neatly: the upper pair overlaps by
  // 0.02 and the lower pair leaves a gap of 0.02.
  d.Line(b.P(0.5f, 0.2f), b.P(0.5f, 0.76f), b.S(0.08f), b.C(0x3E2723));
  d.Line(b.P(0.5f, 0.76f), b.P(0.38f, 0.96f), b.S(0.025f), b.C(0x3E2723));
  d.Line(b.P(0.5f, 0.76f), b.P(0.62f, 0.96f), b.S(0.025f), b.C(0x3E2723));
}

void Heart(DrawList& d, const Box& b) {
  const Color red = b.C(0xE53950);
  d.Circle(b.P(0.32f, 0.64f), b.S(0.2f), red);
  d.Circle(b.P(0.68f, 0.64f), b.S(0.2f), red);
  // The top corner at v 0.62 lies inside the overlap of the two circles, so no gap shows between
  // the lobes and the point.
  d.Polygon(b.Points({{0.13f, 0.58f}, {0.5f, 0.1f}, {0.87f, 0.58f}, {0.5f, 0.62f}}), red);
  d.Circle(b.P(0.27f, 0.7f), b.S(0.06f), b.C(0xFFFFFF, 0.7f));
}

void Crab(DrawList& d, const Box& b) {
  const Color shell = b.C(0xF4511E), dark = b.C(0xBF360C);
  // Legs are drawn before the shell, which hides their inner ends.
  for (int k = 0; k < 3; ++k) {
    const float y = 0.28f + 0.08f * float(k);
    d.Line(b.P(0.3f, y), b.P(0.08f, y - 0.1f), b.S(0.04f), dark);
    d.Line(b.P(0.7f, y), b.P(0.92f, y - 0.1f), b.S(0.04f), dark);
  }
  d.Line(b.P(0.32f, 0.45f), b.P(0.2f, 0.72f), b.S(0.05f), dark);
  d.Line(b.P(0.68f, 0.45f), b.P(0.8f, 0.72f), b.S(0.05f), dark);
  // The claws are discs with a wedge left out. This one sweeps from 18 to 315 degrees, so its
  // 63-degree mouth opens to the right, towards the body; the other is its mirror image.
  d.Pie(b.P(0.18f, 0.8f), b.S(0.13f), kPi * 0.1f, kPi * 1.75f, shell);
  d.Pie(b.P(0.82f, 0.8f), b.S(0.13f), kPi * -0.75f, kPi * 0.9f, shell);
  d.Ellipse(b.P(0.5f, 0.38f), {b.S(0.3f), b.S(0.2f)}, shell);
  d.Circle(b.P(0.42f, 0.42f), b.S(0.05f), b.C(0xFFFFFF));
  d.Circle(b.P(0.58f, 0.42f), b.S(0.05f), b.C(0xFFFFFF));
  d.Circle(b.P(0.42f, 0.42f), b.S(0.025f), b.C(0x212121));
  d.Circle(b.P(0.58f, 0.42f), b.S(0.025f), b.C(0x212121));
}

void Balloon(DrawList& d, const Box& b) {
  d.Polyline(b.Points({{0.5f, 0.3f}, {0.45f, 0.2f}, {0.55f, 0.12f}, {0.48f, 0.02f}}), b.S(0.02f), b.C(0x616161));
  // The knot's tip at v 0.33 goes under the balloon, whose lowest point is 0.62 - 0.31 = 0.31.
  d.Polygon(b.Points({{0.5f, 0.33f}, {0.44f, 0.27f}, {0.56f, 0.27f}}), b.C(0x1E88E5));
  d.Ellipse(b.P(0.5f, 0.62f), {b.S(0.26f), b.S(0.31f)}, b.C(0x1E88E5));
  d.Ellipse(b.P(0.41f, 0.72f), {b.S(0.06f), b.S(0.1f)}, b.C(0xFFFFFF, 0.6f));
}

void Dice(DrawList& d, const Box& b) {
  // The grey block starts 0.04 lower than the white one, and the strip left showing gives the die
  // its thickness.
  d.RoundRect(b.P(0.14f, 0.12f), {b.S(0.72f), b.S(0.72f)}, b.S(0.12f), b.C(0x9E9E9E));
  d.RoundRect(b.P(0.14f, 0.16f), {b.S(0.72f), b.S(0.7f)}, b.S(0.12f), b.C(0xFFFFFF));
  const Vec2 pips[] = {{0.32f, 0.33f}, {0.68f, 0.33f}, {0.5f, 0.51f}, {0.32f, 0.69f}, {0.68f, 0.69f}};
  // The exact comparison works because the middle pip is written with the same literal; it alone
  // turns red.
  for (Vec2 p : pips) d.Circle(b.P(p.x, p.y), b.S(0.07f), p.x == 0.5f ? b.C(0xE53935) : b.C(0x263238));
}

void Candy(DrawList& d, const Box& b) {
  const Color wrap = b.C(0xEC407A);
  d.Polygon(b.Points({{0.3f, 0.5f}, {0.06f, 0.7f}, {0.1f, 0.3f}}), wrap);
  d.Polygon(b.Points({{0.7f, 0.5f}, {0.94f, 0.3f}, {0.9f, 0.7f}}), wrap);
  // Covers the inner corners of both wrapper ends, which lie 0.2 from the centre, inside the
  // radius of 0.24.
  d.Circle(b.P(0.5f, 0.5f), b.S(0.24f), b.C(0xF8BBD0));
  for (int k = -1; k <= 1; ++k)
    d.Line(b.P(0.42f + 0.13f * float(k), 0.3f), b.P(0.58f + 0.13f * float(k), 0.7f), b.S(0.05f), wrap);
}

void Moon(DrawList& d, const Box& b, Color paper) {
  d.Circle(b.P(0.46f, 0.5f), b.S(0.34f), b.C(0xFFC42E));
  // The crescent is made by painting over the full disc in the card's paper colour, so paper must
  // match the background, tint included. The stars follow because this disc would cover them.
  d.Circle(b.P(0.62f, 0.6f), b.S(0.3f), paper);
  d.Polygon(b.Star({0.74f, 0.3f}, 0.09f, 0.04f, 5), b.C(0xFFC42E));
  d.Polygon(b.Star({0.86f, 0.56f}, 0.05f, 0.022f, 5), b.C(0xFFC42E));
}

void Sock(DrawList& d, const Box& b) {
  d.Polygon(b.Points({{0.36f, 0.92f}, {0.66f, 0.92f}, {0.66f, 0.36f}, {0.52f, 0.08f}, {0.16f, 0.08f}, {0.16f, 0.24f},
                       {0.36f, 0.36f}}),
            b.C(0x26A69A));
  // The cuff and both stripes span u 0.36 to 0.66, exactly the width of the leg.
  d.Rect(b.P(0.36f, 0.8f), {b.S(0.3f), b.S(0.12f)}, b.C(0xFFFFFF));
  d.Rect(b.P(0.36f, 0.6f), {b.S(0.3f), b.S(0.08f)}, b.C(0xFFC42E));
  d.Rect(b.P(0.36f, 0.44f), {b.S(0.3f), b.S(0.08f)}, b.C(0xFFC42E));
  // A left half disc for the toe: it spans v 0.07 to 0.25, just over the height of the foot.
  d.Pie(b.P(0.2f, 0.16f), b.S(0.09f), kPi * 0.5f, kPi * 1.5f, b.C(0xFFFFFF));
}

void Watermelon(DrawList& d, const Box& b) {
  const Vec2 c = b.P(0.5f, 0.62f);
  // Three lower half discs share one centre. Their radii of 0.44, 0.39 and 0.35 leave a dark rind
  // 0.05 wide and a pale one 0.04 wide around the flesh.
  d.Pie(c, b.S(0.44f), kPi, 2 * kPi, b.C(0x2E7D32));
  d.Pie(c, b.S(0.39f), kPi, 2 * kPi, b.C(0xC5E1A5));
  d.Pie(c, b.S(0.35f), kPi, 2 * kPi, b.C(0xEF5350));
  const Vec2 seeds[] = {{0.36f, 0.5f}, {0.5f, 0.42f}, {0.64f, 0.5f}, {0.44f, 0.34f}, {0.57f, 0.32f}};
  for (Vec2 s : seeds) d.Ellipse(b.P(s.x, s.y), {b.S(0.025f), b.S(0.04f)}, b.C(0x212121));
}

void Star(DrawList& d, const Box& b) {
  // The darker star sits 0.03 lower and shows as an edge beneath the bright one.
  d.Polygon(b.Star({0.5f, 0.47f}, 0.42f, 0.18f, 5), b.C(0xE0A106));
  d.Polygon(b.Star({0.5f, 0.5f}, 0.42f, 0.18f, 5), b.C(0xFFC42E));
  d.Polygon(b.Star({0.5f, 0.5f}, 0.2f, 0.09f, 5), b.C(0xFFE082));
}

void Umbrella(DrawList& d, const Box& b) {
  d.Line(b.P(0.5f, 0.6f), b.P(0.5f, 0.2f), b.S(0.045f), b.C(0x5D4037));
  // The hook's left end is at u 0.6 - 0.1 = 0.5 and v 0.2, where the stick stops, so the two join.
  d.Arc(b.P(0.6f, 0.2f), b.S(0.1f), b.S(0.045f), kPi, 2 * kPi, b.C(0x5D4037));
  d.Pie(b.P(0.5f, 0.56f), b.S(0.42f), 0, kPi, b.C(0x7E57C2));
  d.Pie(b.P(0.5f, 0.56f), b.S(0.42f), kPi / 3, kPi * 2 / 3, b.C(0xB39DDB));
  // Circles of radius 0.14 at u 0.22, 0.5 and 0.78 reach from 0.08 to 0.92, the full width of the
  // dome, and scallop its lower edge.
  for (int k = 0; k < 3; ++k) d.Circle(b.P(0.22f + 0.28f * float(k), 0.56f), b.S(0.14f), b.C(0xFFFFFF));
}

void Football(DrawList& d, const Box& b) {
  const Vec2 c{0.5f, 0.5f};
  d.Circle(b.P(c.x, c.y), b.S(0.4f), b.C(0x212121));
  d.Circle(b.P(c.x, c.y), b.S(0.37f), b.C(0xFFFFFF));
  std::vector<Vec2> penta;
  for (int k = 0; k < 5; ++k) {
    const float a = kPi / 2 + 2 * kPi * float(k) / 5;
    penta.push_back(b.P(c.x + 0.13f * std::cos(a), c.y + 0.13f * std::sin(a)));
    // Each seam runs from a corner of the pentagon to radius 0.37, where the black rim begins.
    d.Line(b.P(c.x + 0.13f * std::cos(a), c.y + 0.13f * std::sin(a)),
           b.P(c.x + 0.37f * std::cos(a), c.y + 0.37f * std::sin(a)), b.S(0.03f), b.C(0x212121));
  }
  // Filled after the seams to cover their inner ends.
  d.Polygon(penta, b.C(0x212121));
}

void Diamond(DrawList& d, const Box& b) {
  d.Polygon(b.Points({{0.12f, 0.62f}, {0.3f, 0.84f}, {0.7f, 0.84f}, {0.88f, 0.62f}, {0.5f, 0.1f}}), b.C(0x29B6F6));
  // The paler crown repeats the outline's upper four points, so both must change together.
  d.Polygon(b.Points({{0.12f, 0.62f}, {0.3f, 0.84f}, {0.7f, 0.84f}, {0.88f, 0.62f}}), b.C(0x81D4FA));
  d.Polygon(b.Points({{0.34f, 0.62f}, {0.66f, 0.62f}, {0.5f, 0.1f}}), b.C(0x4FC3F7));
  d.Polyline(b.Points({{0.3f, 0.84f}, {0.34f, 0.62f}, {0.5f, 0.84f}, {0.66f, 0.62f}, {0.7f, 0.84f}}), b.S(0.02f),
             b.C(0xFFFFFF, 0.8f));
  d.Line(b.P(0.12f, 0.62f), b.P(0.88f, 0.62f), b.S(0.02f), b.C(0xFFFFFF, 0.8f));
}

void DrawIcon(DrawList& d, const Box& b, EFlopCardType type, Color paper) {
  // There is no default: a value outside the enum leaves the card without an icon.
  switch (type) {
    case EFlopCardType::bl: return Pineapple(d, b);
    case EFlopCardType::fc: return Pinwheel(d, b);
    case EFlopCardType::xh: return Flower(d, b);
    case EFlopCardType::hd: return Butterfly(d, b);
    case EFlopCardType::ht: return Heart(d, b);
    case EFlopCardType::px: return Crab(d, b);
    case EFlopCardType::qb: return Balloon(d, b);
    case EFlopCardType::sz: return Dice(d, b);
    case EFlopCardType::tt: return Candy(d, b);
    case EFlopCardType::wn: return Moon(d, b, paper);
    case EFlopCardType::wz: return Sock(d, b);
    case EFlopCardType::xg: return Watermelon(d, b);
    case EFlopCardType::xr: return Star(d, b);
    case EFlopCardType::ys: return Umbrella(d, b);
    case EFlopCardType::zq: return Football(d, b);
    case EFlopCardType::zsj: return Diamond(d, b);
  }
}

void CardShadow(DrawList& d, Vec2 min, Vec2 size, float radius, Color tint) {
  // The shadow lies slightly right and down, so it has to be drawn before the card that covers it.
  d.RoundRect(min + Vec2{size.x * 0.02f, -size.y * 0.035f}, size, radius, dp::Palette::Shadow * tint);
}

void DrawFace(DrawList& d, Vec2 min, Vec2 size, Color tint, EFlopCardType type) {
  const float r = size.x * 0.14f;
  const Color paper = dp::Palette::Paper * tint;
  CardShadow(d, min, size, r, tint);
  d.RoundRect(min, size, r, dp::Palette::Gold * tint);
  const float rim = size.x * 0.045f;
  // Taking the rim off the radius as well keeps the gold border even round the corners: a card 100
  // wide has radius 14 and rim 4.5, so the paper gets 9.5.
  d.RoundRect(min + Vec2{rim, rim}, size - Vec2{rim, rim} * 2, r - rim, paper);
  // The shorter side sets the icon's size, which keeps it square and centred. On a card of 100 by
  // 140 it is 78, with margins of 11 and 31.
  const float side = std::min(size.x, size.y) * 0.78f;
  DrawIcon(d, {min + (size - Vec2{side, side}) * 0.5f, {side, side}, tint}, type, paper);
}

void DrawBack(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const float r = size.x * 0.14f;
  CardShadow(d, min, size, r, tint);
  d.RoundRect(min, size, r, dp::Palette::Paper * tint);
  const float rim = size.x * 0.06f;
  const Vec2 in = min + Vec2{rim, rim}, inSize = size - Vec2{rim, rim} * 2;
  d.GradientRect(in, inSize, r - rim, dp::Palette::Night * tint, Color::Rgb255(70, 62, 140) * tint);
  // A lattice of small diamonds, kept inside the card's border.
  const Color dot = dp::Palette::Gold.WithAlpha(0.28f) * tint;
  const float step = inSize.x / 5, d2 = step * 0.22f;
  // Rows lie half a step apart and odd rows shift by half a step, which makes the diamonds
  // interleave.
  for (int row = 0; float(row) * step * 0.5f < inSize.y - step * 0.2f; ++row)
    for (int col = 0; col < 6; ++col) {
      const Vec2 c = in + Vec2{step * (float(col) + (row % 2 ? 0.5f : 0.f)), step * 0.5f * float(row) + step * 0.3f};
      // Drops diamonds that would cross the left or right edge. With an inner width of 100 the
      // step is 20 and d2 is 4.4: even rows lose those at 0 and 100 and keep four, odd rows lose
      // the one at 110 and keep five.
      if (c.x < in.x + d2 || c.x > in.x + inSize.x - d2) continue;
      d.Polygon({c + Vec2{0, -d2}, c + Vec2{d2, 0}, c + Vec2{0, d2}, c + Vec2{-d2, 0}}, dot);
    }
  // A square half as wide as the card, placed at its centre; the emblem is painted over the
  // lattice.
  const Box b{min + Vec2{size.x * 0.25f, size.y * 0.5f - size.x * 0.25f}, {size.x * 0.5f, size.x * 0.5f}, tint};
  d.Circle(b.P(0.5f, 0.5f), b.S(0.5f), dp::Palette::Night * tint);
  d.Ring(b.P(0.5f, 0.5f), b.S(0.44f), b.S(0.08f), dp::Palette::Gold * tint);
  d.Polygon(b.Star({0.5f, 0.5f}, 0.3f, 0.13f, 5), dp::Palette::Gold * tint);
}

// A tablecloth in white and soft greys, so the background's tint gives it the mover's colour.
void DrawTable(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  d.Rect(min, size, tint);
  const Color shade = Color(0.94f, 0.94f, 0.96f, 1) * tint;
  const float step = size.x / 9;
  // Ten columns at a ninth of the width put dots on both side edges, and rows run on past the top
  // so that no strip stays bare.
  for (int row = 0; row * step < size.y + step; ++row)
    for (int col = 0; col < 10; ++col)
      if ((row + col) % 2 == 0) d.Circle(min + Vec2{step * float(col), step * float(row)}, step * 0.22f, shade);
}

void DrawSkin(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  d.RoundRect(min, size, size.x * 0.16f, Color::Rgb255(245, 164, 159) * tint);
  d.RoundRect(min + Vec2{size.x * 0.5f, 0}, {size.x * 0.5f, size.y}, size.x * 0.16f, Color::Rgb255(159, 205, 245) * tint);
  // Squares off the blue half's rounded left corners, where the pink beneath would show; its width
  // of 0.2 exceeds the corner radius of 0.16.
  d.Rect(min + Vec2{size.x * 0.5f, 0}, {size.x * 0.2f, size.y}, Color::Rgb255(159, 205, 245) * tint);
  const Vec2 card{size.x * 0.36f, size.y * 0.46f};
  DrawBack(d, min + Vec2{size.x * 0.1f, size.y * 0.3f}, card, tint);
  DrawFace(d, min + Vec2{size.x * 0.54f, size.y * 0.24f}, card, tint, EFlopCardType::ht);
  // The same type as the face before it, so the two overlapping cards show a pair.
  DrawFace(d, min + Vec2{size.x * 0.3f, size.y * 0.08f}, card, tint, EFlopCardType::ht);
}
}  // namespace

void RegisterCardPictures(eng::Resources& r) {
  for (int k = 0; k < kCardTypeCount; ++k) {
    // The enum's values must run from 0 to kCardTypeCount - 1 without gaps for this cast to reach
    // each type.
    const auto type = EFlopCardType(k);
    // FlopCardBoxMg::Init builds the same path for a card's face, so the two must change together.
    // The painter captures type by value and keeps its own after the loop moves on.
    r.RegisterPicture(std::string("GameAssets/FlopGame/") + CardTypeName(type),
                      [type](DrawList& d, Vec2 min, Vec2 size, Color tint) { DrawFace(d, min, size, tint, type); });
  }
  r.RegisterPicture(kCardBack, DrawBack);
  r.RegisterPicture(kTablePicture, DrawTable);
  r.RegisterPicture(kSkinPicture, DrawSkin);
}

}  // namespace FlopGame
