/*
 * Draws the board game's art from plain shapes and registers each picture under a resource name.
 * Register pairs the names with callbacks that receive the target rectangle and a tint at drawing
 * time. The icon functions see that rectangle as a Box and place their shapes in unit coordinates,
 * so one function serves any size and can be nested in a smaller box of another picture. Later
 * shapes cover earlier ones, so the order of the calls inside a function is part of the picture.
 */
#include "games/monopoly/MonopolyPictures.h"

#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "util/Palette.h"
#include "util/PictureBox.h"
#include "util/Sides.h"

namespace Monopoly::Pictures {
namespace {
using eng::Color;
using eng::DrawList;
using eng::kPi;
using eng::Vec2;
namespace Palette = dp::Palette;

constexpr const char* kPrefix = "GameAssets/MonopolyGame/";

// A picture is drawn in a unit square: P maps (u, v) in 0..1 to the box, S scales a length and
// C tints a colour.
struct Box : dp::PictureBox {
  Color tint;
  Box(Vec2 min, Vec2 size, Color t) : PictureBox{min, size}, tint(t) {}
  // v grows upward: the house stands on v = 0.12 and its ridge is at v = 0.88.
  Vec2 P(float u, float v) const { return (*this)(u, v); }
  // Takes the shorter side, so in a 200 by 100 box S(0.5) is 50. Circles stay round even where P
  // stretches with the box.
  float S(float k) const { return std::min(size.x, size.y) * k; }
  Color C(uint32_t hex, float a = 1) const { return Color::Hex(hex, a) * tint; }
  Color C(Color c) const { return c * tint; }
};

// The largest centred square of a box, so icons keep their shape in any rectangle.
Box Square(Vec2 min, Vec2 size, Color tint) {
  // A 200 by 100 box gives a side of 100 and moves the corner right by (200 - 100) * 0.5 = 50.
  const float side = std::min(size.x, size.y);
  return {min + (size - Vec2{side, side}) * 0.5f, {side, side}, tint};
}

// The darker disc goes first and a little lower, so only a crescent of it shows under the gold
// face as the coin's edge. The centre c is in unit coordinates and r is a fraction of the shorter
// side.
void Coin(DrawList& d, const Box& b, Vec2 c, float r) {
  d.Circle(b.P(c.x, c.y - r * 0.12f), b.S(r), b.C(0xC98A0B));
  d.Circle(b.P(c.x, c.y), b.S(r), b.C(Palette::Gold));
  d.Ring(b.P(c.x, c.y), b.S(r * 0.72f), b.S(r * 0.1f), b.C(0xE0A106));
  d.Polygon(b.Star(c, r * 0.42f, r * 0.18f, 5), b.C(0xFFF3C4));
}

// --- square icons

void House(DrawList& d, const Box& b) {
  // The wall reaches 0.12 + 0.44 = 0.56 while the roof starts at 0.54; the overlap leaves no seam
  // between them.
  d.Rect(b.P(0.22f, 0.12f), {b.S(0.56f), b.S(0.44f)}, b.C(0xFFE0B2));
  d.Polygon(b.Points({{0.12f, 0.54f}, {0.5f, 0.88f}, {0.88f, 0.54f}}), b.C(0x8D6E63));
  // The chimney's foot at 0.66 lies below the roof's slope, which is still at about 0.68 at the
  // chimney's right edge, so it does not float.
  d.Rect(b.P(0.64f, 0.66f), {b.S(0.08f), b.S(0.18f)}, b.C(0x6D4C41));
  d.RoundRect(b.P(0.42f, 0.12f), {b.S(0.16f), b.S(0.26f)}, b.S(0.03f), b.C(0x6D4C41));
  d.Rect(b.P(0.27f, 0.3f), {b.S(0.11f), b.S(0.11f)}, b.C(0x90CAF9));
  d.Rect(b.P(0.62f, 0.3f), {b.S(0.11f), b.S(0.11f)}, b.C(0x90CAF9));
}

void Villa(DrawList& d, const Box& b) {
  d.Rect(b.P(0.1f, 0.12f), {b.S(0.8f), b.S(0.5f)}, b.C(0xFFFFFF));
  d.Polygon(b.Points({{0.04f, 0.6f}, {0.5f, 0.9f}, {0.96f, 0.6f}}), b.C(0x7E57C2));
  // The columns start at 0.16, 0.36, 0.56 and 0.76. The windows below, at 0.24 to 0.34 and 0.66 to
  // 0.76, fit the gaps between them, so a change of the 0.2 step has to move the windows too.
  for (int k = 0; k < 4; ++k) d.Rect(b.P(0.16f + 0.2f * float(k), 0.12f), {b.S(0.06f), b.S(0.44f)}, b.C(0xD1C4E9));
  d.RoundRect(b.P(0.43f, 0.12f), {b.S(0.14f), b.S(0.24f)}, b.S(0.05f), b.C(0x5E35B1));
  d.Rect(b.P(0.24f, 0.4f), {b.S(0.1f), b.S(0.1f)}, b.C(0x90CAF9));
  d.Rect(b.P(0.66f, 0.4f), {b.S(0.1f), b.S(0.1f)}, b.C(0x90CAF9));
  d.Rect(b.P(0.06f, 0.08f), {b.S(0.88f), b.S(0.05f)}, b.C(0x9E9E9E));
}

void Company(DrawList& d, const Box& b) {
  d.Rect(b.P(0.56f, 0.1f), {b.S(0.3f), b.S(0.5f)}, b.C(0x90A4AE));
  // Drawn after the annex and 0.02 over its left edge, so the two blocks join without a gap.
  d.Rect(b.P(0.16f, 0.1f), {b.S(0.42f), b.S(0.8f)}, b.C(0x607D8B));
  // The window columns run from 0.21 to 0.52 and the rows from 0.22 to 0.81, which keeps them
  // inside the tower's 0.16 to 0.58 and 0.1 to 0.9.
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 3; ++col)
      d.Rect(b.P(0.21f + 0.12f * float(col), 0.22f + 0.13f * float(row)), {b.S(0.07f), b.S(0.07f)}, b.C(0xFFF59D));
  for (int row = 0; row < 3; ++row)
    d.Rect(b.P(0.63f, 0.2f + 0.12f * float(row)), {b.S(0.16f), b.S(0.06f)}, b.C(0xFFF59D));
  d.Line(b.P(0.37f, 0.9f), b.P(0.37f, 0.98f), b.S(0.025f), b.C(0x455A64));
}

void Train(DrawList& d, const Box& b) {
  // The rails come before the body, which starts at 0.18 and hides their upper ends at 0.2.
  d.Line(b.P(0.18f, 0.05f), b.P(0.34f, 0.2f), b.S(0.04f), b.C(0x5D4037));
  d.Line(b.P(0.82f, 0.05f), b.P(0.66f, 0.2f), b.S(0.04f), b.C(0x5D4037));
  d.RoundRect(b.P(0.22f, 0.18f), {b.S(0.56f), b.S(0.7f)}, b.S(0.14f), b.C(0x37474F));
  d.RoundRect(b.P(0.29f, 0.52f), {b.S(0.42f), b.S(0.26f)}, b.S(0.06f), b.C(0xB3E5FC));
  d.Rect(b.P(0.22f, 0.42f), {b.S(0.56f), b.S(0.05f)}, b.C(0xFFC42E));
  d.Circle(b.P(0.34f, 0.3f), b.S(0.05f), b.C(0xFFF59D));
  d.Circle(b.P(0.66f, 0.3f), b.S(0.05f), b.C(0xFFF59D));
}

void Plane(DrawList& d, const Box& b) {
  const Color body = b.C(0x29B6F6), wing = b.C(0x0288D1);
  // Wings and tail are mirrored pairs around u = 0.5 (0.06 against 0.94, 0.32 against 0.68). They
  // meet on the centre line, where the body drawn afterwards covers the joints.
  d.Polygon(b.Points({{0.5f, 0.56f}, {0.06f, 0.38f}, {0.06f, 0.3f}, {0.5f, 0.4f}}), wing);
  d.Polygon(b.Points({{0.5f, 0.56f}, {0.94f, 0.38f}, {0.94f, 0.3f}, {0.5f, 0.4f}}), wing);
  d.Polygon(b.Points({{0.5f, 0.18f}, {0.32f, 0.06f}, {0.32f, 0.02f}, {0.5f, 0.08f}}), wing);
  d.Polygon(b.Points({{0.5f, 0.18f}, {0.68f, 0.06f}, {0.68f, 0.02f}, {0.5f, 0.08f}}), wing);
  d.Ellipse(b.P(0.5f, 0.5f), {b.S(0.08f), b.S(0.44f)}, body);
  d.Ellipse(b.P(0.5f, 0.8f), {b.S(0.04f), b.S(0.06f)}, b.C(0xE1F5FE));
}

void Jail(DrawList& d, const Box& b) {
  d.RoundRect(b.P(0.12f, 0.1f), {b.S(0.76f), b.S(0.8f)}, b.S(0.06f), b.C(0x546E7A));
  d.RoundRect(b.P(0.18f, 0.16f), {b.S(0.64f), b.S(0.68f)}, b.S(0.03f), b.C(0xFFF8E1));
  for (int k = 0; k < 4; ++k) {
    const float x = 0.27f + 0.15f * float(k);
    d.Line(b.P(x, 0.16f), b.P(x, 0.84f), b.S(0.05f), b.C(0x37474F), false);
  }
  d.Rect(b.P(0.18f, 0.46f), {b.S(0.64f), b.S(0.06f)}, b.C(0x37474F));
  // The half circle is centred at 0.33, just where the lock's body ends (0.16 + 0.17), so the
  // shackle rises from its top edge.
  d.Arc(b.P(0.5f, 0.33f), b.S(0.07f), b.S(0.03f), 0, kPi, b.C(0xFFC42E));
  d.RoundRect(b.P(0.4f, 0.16f), {b.S(0.2f), b.S(0.17f)}, b.S(0.03f), b.C(0xFFC42E));
}

void Clover(DrawList& d, const Box& b) {
  const Color leaf = b.C(0x43A047), light = b.C(0x66BB6A);
  d.Polyline(b.Points({{0.5f, 0.48f}, {0.56f, 0.24f}, {0.7f, 0.08f}}), b.S(0.05f), b.C(0x2E7D32));
  const Vec2 leaves[] = {{0.5f, 0.72f}, {0.74f, 0.5f}, {0.5f, 0.28f}, {0.26f, 0.5f}};
  // Each leaf is a heart: two overlapping circles and a four-cornered piece from the clover's
  // centre to the leaf's outer tip. dir points outward and side is dir turned by a quarter. For
  // the top leaf (0.5, 0.72), dir is (0, 0.099) and side is (-0.099, 0), which puts the circles at
  // u = 0.401 and 0.599 and the tip at v = 0.819.
  for (Vec2 c : leaves) {
    const Vec2 dir = (c - Vec2{0.5f, 0.5f}) * 0.45f;
    const Vec2 side{-dir.y, dir.x};
    d.Circle(b.P(c.x + side.x, c.y + side.y), b.S(0.12f), leaf);
    d.Circle(b.P(c.x - side.x, c.y - side.y), b.S(0.12f), leaf);
    d.Polygon({b.P(0.5f, 0.5f), b.P(c.x + side.x * 1.9f, c.y + side.y * 1.9f), b.P(c.x + dir.x, c.y + dir.y),
               b.P(c.x - side.x * 1.9f, c.y - side.y * 1.9f)},
              leaf);
    d.Circle(b.P(c.x + side.x * 0.8f, c.y + side.y * 0.8f), b.S(0.04f), light);
  }
  d.Circle(b.P(0.5f, 0.5f), b.S(0.11f), leaf);  // covers the seams where the leaves meet
  d.Circle(b.P(0.5f, 0.5f), b.S(0.045f), b.C(0x2E7D32));
}

// ring and mark arrive already tinted; passing them through b.C again would apply the tint twice.
void QuestionMark(DrawList& d, const Box& b, Color ring, Color mark) {
  d.Circle(b.P(0.5f, 0.47f), b.S(0.42f), b.C(0x000000, 0.18f));
  d.Circle(b.P(0.5f, 0.5f), b.S(0.42f), ring);
  // At -0.3 pi the arc is at about (0.59, 0.50), close to where the first line starts. With the
  // same width of 0.09 the hook and the stem read as one stroke.
  d.Arc(b.P(0.5f, 0.62f), b.S(0.15f), b.S(0.09f), -kPi * 0.3f, kPi * 1.05f, mark);
  d.Line(b.P(0.59f, 0.53f), b.P(0.5f, 0.45f), b.S(0.09f), mark);
  d.Line(b.P(0.5f, 0.45f), b.P(0.5f, 0.37f), b.S(0.09f), mark);
  d.Circle(b.P(0.5f, 0.21f), b.S(0.055f), mark);
}

void Chance(DrawList& d, const Box& b) { QuestionMark(d, b, b.C(0xFF9800), b.C(0xFFFFFF)); }

void StartArrow(DrawList& d, const Box& b) {
  const Color green = b.C(0x2EB268);
  d.Polygon(b.Points({{0.5f, 0.94f},
                      {0.14f, 0.56f},
                      {0.36f, 0.56f},
                      {0.36f, 0.1f},
                      {0.64f, 0.1f},
                      {0.64f, 0.56f},
                      {0.86f, 0.56f}}),
            green);
  // A faint highlight on the left half only: the points follow the arrow's outline a little
  // further in and stop at u = 0.5.
  d.Polygon(b.Points({{0.5f, 0.86f}, {0.26f, 0.62f}, {0.42f, 0.62f}, {0.42f, 0.16f}, {0.5f, 0.16f}}),
            b.C(0xFFFFFF, 0.28f));
}

// --- tokens, die, coins

void DrawToken(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const Box b = Square(min, size, tint);
  const Color main = b.C(dp::Sides::Colour(red)), deep = b.C(dp::Sides::Deep(red));
  d.Ellipse(b.P(0.5f, 0.08f), {b.S(0.34f), b.S(0.08f)}, b.C(Palette::Shadow));
  d.Ellipse(b.P(0.5f, 0.14f), {b.S(0.32f), b.S(0.1f)}, deep);
  // Covers the upper part of the deep ellipse, leaving its lower part visible as the rounded foot
  // of the token.
  d.Polygon(b.Points({{0.2f, 0.15f}, {0.36f, 0.52f}, {0.64f, 0.52f}, {0.8f, 0.15f}}), main);
  d.Ellipse(b.P(0.5f, 0.54f), {b.S(0.2f), b.S(0.06f)}, deep);
  d.Circle(b.P(0.5f, 0.72f), b.S(0.2f), main);
  d.Ring(b.P(0.5f, 0.72f), b.S(0.2f), b.S(0.03f), b.C(0xFFFFFF, 0.9f));
  d.Circle(b.P(0.44f, 0.78f), b.S(0.06f), b.C(0xFFFFFF, 0.55f));
  d.Line(b.P(0.32f, 0.2f), b.P(0.42f, 0.46f), b.S(0.04f), b.C(0xFFFFFF, 0.35f));
}

// Places the pips on a face given by a corner and two edge vectors: each layout point is origin +
// across * x + up * y. value must be 1 to 6, as it indexes the layouts unchecked.
void Pips(DrawList& d, const Box& b, int value, Vec2 origin, Vec2 across, Vec2 up, float r) {
  static const std::vector<Vec2> layouts[6] = {
      {{0.5f, 0.5f}},
      {{0.25f, 0.75f}, {0.75f, 0.25f}},
      {{0.25f, 0.75f}, {0.5f, 0.5f}, {0.75f, 0.25f}},
      {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}},
      {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0.75f, 0.75f}},
      {{0.25f, 0.22f}, {0.75f, 0.22f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.25f, 0.78f}, {0.75f, 0.78f}}};
  // A single pip is red and half as large again; the other faces use dark pips of radius r.
  const Color ink = value == 1 ? b.C(0xE53935) : b.C(0x263238);
  for (Vec2 p : layouts[value - 1]) {
    const Vec2 uv = origin + across * p.x + up * p.y;
    d.Circle(b.P(uv.x, uv.y), b.S(value == 1 ? r * 1.5f : r), ink);
  }
}

void DrawDiceFace(DrawList& d, Vec2 min, Vec2 size, Color tint, int value) {
  const Box b = Square(min, size, tint);
  // Three rounded squares, starting at v = 0, 0.04 and 0.08: shadow, side and white top. Each
  // leaves a strip of the one before it visible below, which gives the die its thickness.
  d.RoundRect(b.P(0.04f, 0.0f), {b.S(0.92f), b.S(0.92f)}, b.S(0.18f), b.C(Palette::Shadow));
  d.RoundRect(b.P(0.04f, 0.04f), {b.S(0.92f), b.S(0.92f)}, b.S(0.18f), b.C(0xD7D2C8));
  d.RoundRect(b.P(0.04f, 0.08f), {b.S(0.92f), b.S(0.88f)}, b.S(0.18f), b.C(0xFFFFFF));
  // The centre pip lands at (0.14 + 0.36, 0.16 + 0.36) = (0.5, 0.52), the middle of the white
  // face, which spans v = 0.08 to 0.96.
  Pips(d, b, value, {0.14f, 0.16f}, {0.72f, 0}, {0, 0.72f}, 0.075f);
}

// A die in the air, three faces showing, with speed lines.
void DrawDiceRoll(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b = Square(min, size, tint);
  // The three faces are built from the same seven corners, so their shared edges meet exactly.
  // Moving one corner moves each face that uses it; the pips are placed by hand and would have to
  // follow.
  const Vec2 top{0.5f, 0.92f}, left{0.12f, 0.7f}, right{0.88f, 0.7f}, mid{0.5f, 0.48f}, bl{0.12f, 0.28f},
      br{0.88f, 0.28f}, bottom{0.5f, 0.06f};
  d.Polygon(b.Points({top, right, mid, left}), b.C(0xFFFFFF));
  d.Polygon(b.Points({left, mid, bottom, bl}), b.C(0xE8E3DA));
  d.Polygon(b.Points({mid, right, br, bottom}), b.C(0xD2CCC0));
  d.Polyline(b.Points({top, right, br, bottom, bl, left}), b.S(0.02f), b.C(0x9E9E9E), true);
  d.Circle(b.P(0.5f, 0.7f), b.S(0.06f), b.C(0xE53935));
  d.Circle(b.P(0.25f, 0.56f), b.S(0.045f), b.C(0x263238));
  d.Circle(b.P(0.37f, 0.22f), b.S(0.045f), b.C(0x263238));
  d.Circle(b.P(0.64f, 0.38f), b.S(0.045f), b.C(0x263238));
  d.Circle(b.P(0.76f, 0.52f), b.S(0.045f), b.C(0x263238));
  d.Circle(b.P(0.7f, 0.25f), b.S(0.045f), b.C(0x263238));
}

// The centre sits slightly above the middle to leave room for the coin's lower edge: the dark disc
// ends at 0.52 - 0.0528 - 0.44, about 0.03, and the face at 0.96.
void DrawCoin(DrawList& d, Vec2 min, Vec2 size, Color tint) { Coin(d, Square(min, size, tint), {0.5f, 0.52f}, 0.44f); }

// --- cards

Color DeckColour(EFlopType deck) { return deck == EFlopType::Luck ? Color::Hex(0x2EA35A) : Color::Hex(0xF08C1A); }
Color DeckDeep(EFlopType deck) { return deck == EFlopType::Luck ? Color::Hex(0x1B6E3A) : Color::Hex(0xB35E06); }

// Must come before the card. The shadow has the card's full size but is moved 2% right and 3%
// down, so it reaches that far outside the given rectangle.
void CardShadow(DrawList& d, Vec2 min, Vec2 size, float r, Color tint) {
  d.RoundRect(min + Vec2{size.x * 0.02f, -size.y * 0.03f}, size, r, Palette::Shadow * tint);
}

void DrawCardBack(DrawList& d, Vec2 min, Vec2 size, Color tint, EFlopType deck) {
  const float r = size.x * 0.12f;
  CardShadow(d, min, size, r, tint);
  d.RoundRect(min, size, r, Palette::Paper * tint);
  // Both rims come from the width, which gives an equal border on all four sides. The inner radius
  // is r - rim, here 0.12 - 0.06 of the width, so the corners stay concentric.
  const float rim = size.x * 0.06f;
  const Vec2 in = min + Vec2{rim, rim}, inSize = size - Vec2{rim, rim} * 2;
  d.GradientRect(in, inSize, r - rim, DeckDeep(deck) * tint, DeckColour(deck) * tint);
  const Color faint = Color(1, 1, 1, 0.14f) * tint;
  // Five lines at the sixths of the height; starting at 1 and stopping before 6 keeps them off the
  // edges.
  for (int k = 1; k < 6; ++k) {
    const float y = in.y + inSize.y * float(k) / 6;
    d.Line({in.x + inSize.x * 0.08f, y}, {in.x + inSize.x * 0.92f, y}, size.x * 0.012f, faint);
  }
  const float side = inSize.x * 0.7f;
  const Box icon{in + Vec2{(inSize.x - side) / 2, (inSize.y - side) / 2}, {side, side}, tint};
  d.Circle(icon.P(0.5f, 0.5f), icon.S(0.5f), Palette::Paper * tint);
  d.Ring(icon.P(0.5f, 0.5f), icon.S(0.47f), icon.S(0.05f), Palette::Gold * tint);
  // The symbol takes 0.72 of the medallion with 0.14 left on each side, which keeps it within the
  // gold ring's square.
  const Box inner{icon.P(0.14f, 0.14f), {side * 0.72f, side * 0.72f}, tint};
  if (deck == EFlopType::Luck)
    Clover(d, inner);
  else
    QuestionMark(d, inner, inner.C(0xF08C1A), inner.C(0xFFFFFF));
}

void LostHouse(DrawList& d, const Box& b) {
  House(d, b);
  d.Line(b.P(0.18f, 0.18f), b.P(0.82f, 0.82f), b.S(0.08f), b.C(0xC62828));
  d.Line(b.P(0.18f, 0.82f), b.P(0.82f, 0.18f), b.S(0.08f), b.C(0xC62828));
}

void Shield(DrawList& d, const Box& b) {
  d.Polygon(b.Points({{0.5f, 0.94f}, {0.86f, 0.8f}, {0.8f, 0.38f}, {0.5f, 0.06f}, {0.2f, 0.38f}, {0.14f, 0.8f}}),
            b.C(0x2EB268));
  d.Polygon(b.Points({{0.5f, 0.84f}, {0.76f, 0.74f}, {0.71f, 0.42f}, {0.5f, 0.18f}, {0.29f, 0.42f}, {0.24f, 0.74f}}),
            b.C(0x6FD99A));
  d.Polyline(b.Points({{0.34f, 0.52f}, {0.46f, 0.38f}, {0.68f, 0.66f}}), b.S(0.08f), b.C(0xFFFFFF));
}

// c must already be tinted, as it is used directly.
void Arrow(DrawList& d, const Box& b, bool up, Color c) {
  const float s = up ? 1.f : -1.f;
  // Mirrors v around the middle for the downward arrow: the tip at 0.95 becomes 0.5 - 0.45 = 0.05.
  // One list of points serves both directions.
  auto P = [&](float u, float v) { return b.P(u, 0.5f + s * (v - 0.5f)); };
  d.Polygon({P(0.5f, 0.95f), P(0.16f, 0.58f), P(0.36f, 0.58f), P(0.36f, 0.08f), P(0.64f, 0.08f), P(0.64f, 0.58f),
             P(0.84f, 0.58f)},
            c);
}

// Coins lie in rows of three, each row 0.12 higher, so they overlap like a heap. Coin k = 4 is in
// the second row, middle column: x = 0.5, y = 0.3 + 0.12 + 0.04 = 0.46.
void CoinStack(DrawList& d, const Box& b, int coins) {
  for (int k = 0; k < coins; ++k) {
    // The last factor drops the column shift for a single coin, which would otherwise sit at 0.34
    // instead of the middle.
    const float x = 0.5f + 0.16f * (float(k % 3) - 1) * (coins > 1 ? 1.f : 0.f);
    const float y = 0.3f + 0.12f * float(k / 3) + 0.04f * float(k % 3);
    Coin(d, b, {x, y}, coins > 1 ? 0.17f : 0.32f);
  }
}

void DoubleTolls(DrawList& d, const Box& b) {
  Coin(d, b, {0.3f, 0.4f}, 0.22f);
  Coin(d, b, {0.5f, 0.34f}, 0.22f);
  eng::TextStyle style;
  style.size = b.S(0.4f);
  style.bold = true;
  style.color = b.C(0xC62828);
  style.outline = b.S(0.03f);
  style.outlineColor = b.C(0xFFFFFF);
  d.Text("x2", b.P(0.4f, 0.46f), {b.S(0.6f), b.S(0.54f)}, style);
}

// The cases are deck positions. Register takes the picture's name from CardTypeName with the same
// index, so these cases have to be moved along when the deck's order changes.
void LuckIcon(DrawList& d, const Box& b, int index) {
  switch (index) {
    case 0:
      CoinStack(d, b, 4);
      // A nested box needs the plain b.tint, because its own C applies it again; the arrow's
      // colour is passed ready tinted. The small box covers 0.66 to 0.98 across and 0.6 to 0.92
      // up.
      Arrow(d, {b.P(0.66f, 0.6f), b.size * 0.32f, b.tint}, true, b.C(0x2EB268));
      break;
    case 1:
      Jail(d, b);
      break;
    case 2:
      StartArrow(d, b);
      break;
    case 3:
      CoinStack(d, b, 4);
      Arrow(d, {b.P(0.66f, 0.6f), b.size * 0.32f, b.tint}, false, b.C(0xC62828));
      break;
    case 4:
      Shield(d, b);
      break;
    default:
      Plane(d, b);
      break;
  }
}

void RandomIcon(DrawList& d, const Box& b, int index) {
  switch (index) {
    case 0:
      // The coins fill the lower left 0.6 of the icon and the crossed-out house starts at 0.46, so
      // it overlaps them and has to be drawn second.
      CoinStack(d, {b.P(0, 0), b.size * 0.6f, b.tint}, 5);
      LostHouse(d, {b.P(0.46f, 0.4f), b.size * 0.54f, b.tint});
      break;
    case 1:
      // DrawDiceRoll takes a rectangle instead of a Box; 0.1 of margin on each side leaves it 0.8
      // of the icon.
      DrawDiceRoll(d, b.min + b.size * 0.1f, b.size * 0.8f, b.tint);
      break;
    case 2:
      CoinStack(d, b, 1);
      break;
    case 3:
      CoinStack(d, b, 3);
      break;
    case 4:
      CoinStack(d, b, 6);
      break;
    default:
      DoubleTolls(d, b);
      break;
  }
}

// A card face: a coloured band with the picture of the card on it; the card's text is laid
// over the paper below by the card itself.
void DrawCardFace(DrawList& d, Vec2 min, Vec2 size, Color tint, EFlopType deck, int index) {
  const float r = size.x * 0.12f;
  CardShadow(d, min, size, r, tint);
  d.RoundRect(min, size, r, DeckColour(deck) * tint);
  const float rim = size.x * 0.05f;
  d.RoundRect(min + Vec2{rim, rim}, size - Vec2{rim, rim} * 2, r - rim, Palette::Paper * tint);
  // The band is the upper half of the paper less the rim. A 100 by 150 card has a rim of 5, a band
  // of 90 by 70 starting at (5, 75) and an icon of 70 * 0.86 = 60.2, centred in it.
  const Vec2 bandMin = min + Vec2{rim, size.y * 0.5f}, bandSize{size.x - 2 * rim, size.y * 0.5f - rim};
  // The low alpha is set before tinting, so the paper shows through and the band is a pale shade
  // of the deck's colour.
  d.RoundRect(bandMin, bandSize, r - rim, DeckColour(deck).WithAlpha(0.22f) * tint);
  const float side = std::min(bandSize.x, bandSize.y) * 0.86f;
  const Box icon{bandMin + (bandSize - Vec2{side, side}) * 0.5f, {side, side}, tint};
  if (deck == EFlopType::Luck)
    LuckIcon(d, icon, index);
  else
    RandomIcon(d, icon, index);
}

// --- effects

void DrawFxPay(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b = Square(min, size, tint);
  for (int k = 0; k < 6; ++k) {
    // Starts at the top and steps by 60 degrees: k = 0 is at (0.5, 0.82) and k = 3 at (0.5, 0.18).
    // The ring reaches 0.32 + 0.11 = 0.43 from the centre and so stays in the box.
    const float a = kPi / 2 + 2 * kPi * float(k) / 6;
    Coin(d, b, {0.5f + 0.32f * std::cos(a), 0.5f + 0.32f * std::sin(a)}, 0.11f);
  }
  d.Polygon(b.Star({0.5f, 0.5f}, 0.18f, 0.08f, 4), b.C(0xFFFFFF, 0.9f));
}

void DrawFxPositive(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b = Square(min, size, tint);
  Arrow(d, {b.P(0.3f, 0.18f), b.size * 0.4f, tint}, true, b.C(0x2EB268));
  const Vec2 sparks[] = {{0.2f, 0.72f}, {0.82f, 0.66f}, {0.7f, 0.22f}, {0.18f, 0.3f}};
  for (Vec2 s : sparks) d.Polygon(b.Star(s, 0.1f, 0.035f, 4), b.C(Palette::Gold));
}

void DrawFxNegative(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b = Square(min, size, tint);
  const Color cloud = b.C(0x546E7A);
  d.Circle(b.P(0.34f, 0.64f), b.S(0.16f), cloud);
  d.Circle(b.P(0.54f, 0.72f), b.S(0.2f), cloud);
  d.Circle(b.P(0.72f, 0.62f), b.S(0.14f), cloud);
  // Fills the gaps below the three circles and gives the cloud a flat base. The radius is half the
  // height of 0.18, which makes the ends round.
  d.RoundRect(b.P(0.2f, 0.48f), {b.S(0.64f), b.S(0.18f)}, b.S(0.09f), cloud);
  for (int k = 0; k < 3; ++k) {
    const float x = 0.34f + 0.16f * float(k);
    d.Line(b.P(x, 0.4f), b.P(x - 0.05f, 0.16f), b.S(0.04f), b.C(0x90A4AE));
  }
}

void DrawFreeMarker(DrawList& d, Vec2 min, Vec2 size, Color tint) { Shield(d, Square(min, size, tint)); }

void DrawDoubleMarker(DrawList& d, Vec2 min, Vec2 size, Color tint) { DoubleTolls(d, Square(min, size, tint)); }

// A soft pattern in whites and greys: the background's tint gives it the mover's colour.
void DrawBackground(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  d.Rect(min, size, tint);
  const Color shade = Color(0.93f, 0.93f, 0.95f, 1) * tint;
  // Eight steps span the width, so columns 0 to 8 put a diamond on both edges of an even row; odd
  // rows shift by half a step. An 800 by 400 area has a step of 100 and rows 0 to 4, and diamonds
  // centred on an edge reach 16 past it.
  const float step = size.x / 8;
  for (int row = 0; float(row) * step < size.y + step; ++row)
    for (int col = 0; col < 9; ++col) {
      const Vec2 c = min + Vec2{step * (float(col) + (row % 2 ? 0.5f : 0.f)), step * float(row)};
      const float r = step * 0.16f;
      d.Polygon({c + Vec2{0, -r}, c + Vec2{r, 0}, c + Vec2{0, r}, c + Vec2{-r, 0}}, shade);
    }
}

// A corner of the board with a house, a die and a coin, on the two sides' colours.
void DrawSkin(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  // The whole rectangle, not its centred square: the skin fills its area, and P follows both sides
  // while S follows the shorter one.
  const Box b{min, size, tint};
  const float r = size.x * 0.16f;
  d.RoundRect(min, size, r, b.C(0x9FCDF5));
  d.RoundRect(min, {size.x, size.y * 0.5f}, r, b.C(0xF5A49F));
  // Squares off the two upper corners of the lower half, which RoundRect has rounded, so the two
  // colours meet in a straight line.
  d.Rect(min + Vec2{0, size.y * 0.5f - r}, {size.x, r}, b.C(0xF5A49F));
  d.RoundRect(b.P(0.08f, 0.08f), {b.S(0.84f), b.S(0.84f)}, b.S(0.1f), b.C(0xFFFFFF, 0.85f));
  // Each pass adds one square to the bottom row (u = 0.12, 0.38, 0.64) and one to the left column
  // (v = 0.34, 0.54, 0.74). The row's middle square is red and the column's top one blue, like
  // bought squares.
  for (int k = 0; k < 3; ++k) {
    d.RoundRect(b.P(0.12f + 0.26f * float(k), 0.12f), {b.S(0.22f), b.S(0.16f)}, b.S(0.04f),
                k == 1 ? b.C(Palette::Red) : b.C(0xCACACA));
    d.RoundRect(b.P(0.12f, 0.34f + 0.2f * float(k)), {b.S(0.16f), b.S(0.16f)}, b.S(0.04f),
                k == 2 ? b.C(Palette::Blue) : b.C(0xCACACA));
  }
  House(d, {b.P(0.34f, 0.42f), b.size * 0.3f, tint});
  DrawDiceFace(d, b.P(0.6f, 0.3f), b.size * 0.28f, tint, 5);
  Coin(d, b, {0.72f, 0.76f}, 0.1f);
}

// Adapts an icon function to the picture callback and centres it in a square. draw is captured by
// value, because the callback can run after this function has returned.
void RegisterIcon(eng::Resources& r, EMonopolyItemType type, void (*draw)(DrawList&, const Box&)) {
  r.RegisterPicture(SquareIcon(type),
                    [draw](DrawList& d, Vec2 min, Vec2 size, Color tint) { draw(d, Square(min, size, tint)); });
}
}  // namespace

// Registration and lookup both build the name here, so they cannot drift apart. names is indexed
// by the enum's value and has to follow its order; a value outside the nine names falls back to
// House.
std::string SquareIcon(EMonopolyItemType type) {
  static const char* names[] = {"House", "Villa", "Company", "Train", "Plane", "Jail", "Luck", "Chance", "Start"};
  const int i = int(type);
  return std::string(kPrefix) + "Icon" + (i >= 0 && i < 9 ? names[i] : "House");
}

std::string Token(bool red) { return std::string(kPrefix) + (red ? "TokenRed" : "TokenBlue"); }

// The value is not checked, and Register provides pictures for 1 to 6 only.
std::string DiceFace(int value) { return std::string(kPrefix) + "Dice" + std::to_string(value); }

void Register(eng::Resources& r) {
  RegisterIcon(r, EMonopolyItemType::House, House);
  RegisterIcon(r, EMonopolyItemType::Villa, Villa);
  RegisterIcon(r, EMonopolyItemType::Company, Company);
  RegisterIcon(r, EMonopolyItemType::TrainPort, Train);
  RegisterIcon(r, EMonopolyItemType::AirPort, Plane);
  RegisterIcon(r, EMonopolyItemType::Ajil, Jail);
  RegisterIcon(r, EMonopolyItemType::Luck, Clover);
  RegisterIcon(r, EMonopolyItemType::Random, Chance);
  RegisterIcon(r, EMonopolyItemType::Start, StartArrow);
  // The loop variables here and below are captured by value, since each callback needs its own
  // copy when it draws later.
  for (bool red : {true, false})
    r.RegisterPicture(Token(red),
                      [red](DrawList& d, Vec2 min, Vec2 size, Color tint) { DrawToken(d, min, size, tint, red); });
  for (int v = 1; v <= 6; ++v)
    r.RegisterPicture(DiceFace(v),
                      [v](DrawList& d, Vec2 min, Vec2 size, Color tint) { DrawDiceFace(d, min, size, tint, v); });
  // The name holds the card type but not the deck, so type names have to differ between the two
  // decks.
  for (EFlopType deck : {EFlopType::Luck, EFlopType::Random})
    for (int i = 0; i < kDeckSize; ++i)
      r.RegisterPicture(
          std::string(kCardFacePrefix) + CardTypeName(deck, i),
          [deck, i](DrawList& d, Vec2 min, Vec2 size, Color tint) { DrawCardFace(d, min, size, tint, deck, i); });
  // The backs need a deck besides the rectangle and tint, hence the wrappers; the functions below
  // already have the callback's signature and are passed directly.
  r.RegisterPicture(kLuckBack, [](DrawList& d, Vec2 min, Vec2 size, Color tint) {
    DrawCardBack(d, min, size, tint, EFlopType::Luck);
  });
  r.RegisterPicture(kRandomBack, [](DrawList& d, Vec2 min, Vec2 size, Color tint) {
    DrawCardBack(d, min, size, tint, EFlopType::Random);
  });
  r.RegisterPicture(kDiceRoll, DrawDiceRoll);
  r.RegisterPicture(kCoin, DrawCoin);
  r.RegisterPicture(kFxPay, DrawFxPay);
  r.RegisterPicture(kFxPositive, DrawFxPositive);
  r.RegisterPicture(kFxNegative, DrawFxNegative);
  r.RegisterPicture(kFreeMarker, DrawFreeMarker);
  r.RegisterPicture(kDoubleMarker, DrawDoubleMarker);
  r.RegisterPicture(kBackground, DrawBackground);
  r.RegisterPicture(kSkin, DrawSkin);
}

}  // namespace Monopoly::Pictures
