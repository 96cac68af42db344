/*
 * Draws the minigame's pictures from plain shapes and registers each painter under its name. A
 * painter gets a lower-left corner, a size and a tint; PictureBox turns fractions of that box into
 * points and lengths, so the pictures scale with their node. Every colour is multiplied by the
 * tint, which lets the caller fade or shade a whole picture. Shapes are painted back to front, so
 * the order of the calls matters.
 */
#include "games/brushwar/BrushWarPictures.h"

#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "util/Palette.h"
#include "util/PictureBox.h"
#include "util/Sides.h"

namespace BrushWarGame::Pictures {
namespace {
using dp::PictureBox;
using eng::Color;
using eng::DrawList;
using eng::Vec2;

// Each material has a light and a dark shade: the dark one is drawn first and slightly larger, so
// it shows as an outline.
constexpr Color kWood = Color::Rgb255(196, 140, 84);
constexpr Color kWoodDark = Color::Rgb255(150, 98, 58);
constexpr Color kSteel = Color::Rgb255(196, 204, 216);
constexpr Color kSteelDark = Color::Rgb255(128, 136, 152);

// The canvas: warm paper in a dark frame, red's edge below and blue's above.
void DrawPaper(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const PictureBox b{min, size};
  const float r = 36;
  // The corner radius grows by the same 14 units as the frame, from 36 to 50, so the corners stay
  // concentric with the paper's.
  d.RoundRect(min - Vec2{14, 14}, size + Vec2{28, 28}, r + 14, dp::Palette::Night * tint);
  // The two coloured halves meet at mid-height and stick out 6 units round the paper. The paper
  // then covers all but that rim, which leaves 8 units of dark frame outside it.
  d.RoundRect(min - Vec2{6, 6}, {size.x + 12, size.y / 2 + 6}, r + 6, dp::Palette::RedDeep * tint);
  d.RoundRect(b(0, 0.5f) - Vec2{6, 0}, {size.x + 12, size.y / 2 + 6}, r + 6, dp::Palette::BlueDeep * tint);
  d.RoundRect(min, size, r, dp::Palette::Paper * tint);
  // A faint weave, so the bare canvas reads as cloth rather than an empty box.
  for (float y = min.y + 40; y < min.y + size.y - 20; y += 80)
    d.Rect({min.x + 20, y}, {size.x - 40, 3}, Color(0, 0, 0, 0.035f) * tint);
  for (float x = min.x + 40; x < min.x + size.x - 20; x += 80)
    d.Rect({x, min.y + 20}, {3, size.y - 40}, Color(0, 0, 0, 0.035f) * tint);
}

// A round brush seen from above: the wet head at the top (its centre is the node's pivot),
// the steel ferrule and the wooden handle trailing behind.
void Brush(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const PictureBox b{min, size};
  d.Line(b(0.5f, 0.06f), b(0.5f, 0.5f), b.W(0.3f), kWoodDark * tint);
  d.Line(b(0.5f, 0.08f), b(0.5f, 0.5f), b.W(0.2f), kWood * tint);
  d.RoundRect(b(0.24f, 0.46f), {b.W(0.52f), b.H(0.12f)}, b.W(0.08f), kSteelDark * tint);
  d.RoundRect(b(0.28f, 0.48f), {b.W(0.44f), b.H(0.08f)}, b.W(0.06f), kSteel * tint);
  // The head is placed by height but sized by width. In a box of 100 by 200 its centre is at 144
  // and its top at 194, so it just fits; a much squatter box would let it stick out.
  const Vec2 head = b(0.5f, 0.72f);
  d.Circle(head, b.W(0.5f), dp::Sides::Deep(red) * tint);
  d.Circle(head, b.W(0.42f), dp::Sides::Colour(red) * tint);
  // The highlight is up and to the left of the centre and stays well inside the coloured circle.
  d.Circle(head + Vec2{-b.W(0.13f), b.W(0.14f)}, b.W(0.12f), Color(1, 1, 1, 0.45f) * tint);
}

void DrawSpeed(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const PictureBox b{min, size};
  for (float x : {0.2f, 0.5f, 0.8f}) {
    // The middle streak reaches the top and the outer two stop at 0.85. The exact comparison works
    // because x is the very literal 0.5f from the list.
    const float top = x == 0.5f ? 1.f : 0.85f;
    d.Line(b(x, top), b(x, 0.1f), b.W(0.09f), dp::Palette::Gold.WithAlpha(0.8f) * tint);
  }
}

void Disc(DrawList& d, const PictureBox& b, Color tint) {
  // The shadow is the same size as the gold disc but 0.04 of the height lower, so only a thin
  // crescent shows below it.
  d.Circle(b(0.5f, 0.46f), b.W(0.48f), dp::Palette::Shadow * tint);
  d.Circle(b(0.5f, 0.5f), b.W(0.48f), dp::Palette::Gold * tint);
  // The smaller paper circle leaves a gold ring 0.08 of the width thick; the symbols of the
  // power-ups are drawn on this paper.
  d.Circle(b(0.5f, 0.5f), b.W(0.4f), dp::Palette::Paper * tint);
}

// A bigger brush: four arrows pointing outwards round a dot.
void DrawPropScale(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const PictureBox b{min, size};
  Disc(d, b, tint);
  const Color ink = dp::Palette::Ink * tint;
  d.Circle(b(0.5f, 0.5f), b.W(0.1f), ink);
  for (int i = 0; i < 4; ++i) {
    // The arrows point along the diagonals, at 45, 135, 225 and 315 degrees.
    const float a = eng::kPi / 4 + float(i) * eng::kPi / 2;
    const Vec2 dir{std::cos(a), std::sin(a)};
    const Vec2 from = b(0.5f, 0.5f) + dir * b.W(0.16f), to = b(0.5f, 0.5f) + dir * b.W(0.3f);
    d.Line(from, to, b.W(0.05f), ink);
    // The direction turned by a quarter, used to spread the two back corners of the arrowhead.
    const Vec2 side{-dir.y, dir.x};
    // The tip lies 0.35 of the width from the centre, still inside the paper's 0.4.
    d.Polygon({to + dir * b.W(0.05f), to - dir * b.W(0.04f) + side * b.W(0.07f), to - dir * b.W(0.04f) - side * b.W(0.07f)},
              ink);
  }
}

// Double speed: a lightning bolt.
void DrawPropSpeed(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const PictureBox b{min, size};
  Disc(d, b, tint);
  d.Polygon({b(0.56f, 0.82f), b(0.3f, 0.46f), b(0.48f, 0.46f), b(0.42f, 0.18f), b(0.7f, 0.56f), b(0.52f, 0.56f)},
            dp::Palette::Gold * tint);
  // The outline repeats the six points of the filled bolt, so a change to one list has to be made
  // in the other as well.
  d.Polyline({b(0.56f, 0.82f), b(0.3f, 0.46f), b(0.48f, 0.46f), b(0.42f, 0.18f), b(0.7f, 0.56f), b(0.52f, 0.56f)},
             b.W(0.03f), dp::Palette::Ink * tint, true);
}

// The paint bucket, half red and half blue, with a drip.
void DrawPropPaint(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const PictureBox b{min, size};
  Disc(d, b, tint);
  // The steel shape is a little larger than the two colour halves together, which leaves a rim
  // round them. The halves share the edge at x = 0.5.
  d.Polygon({b(0.3f, 0.66f), b(0.7f, 0.66f), b(0.64f, 0.26f), b(0.36f, 0.26f)}, kSteelDark * tint);
  d.Polygon({b(0.33f, 0.62f), b(0.5f, 0.62f), b(0.5f, 0.3f), b(0.38f, 0.3f)}, dp::Palette::Red * tint);
  d.Polygon({b(0.5f, 0.62f), b(0.67f, 0.62f), b(0.62f, 0.3f), b(0.5f, 0.3f)}, dp::Palette::Blue * tint);
  // Drawn after the paint, so the opening covers the straight upper edge of the bucket.
  d.Ellipse(b(0.5f, 0.66f), {b.W(0.2f), b.H(0.05f)}, kSteel * tint);
  // From 0 to pi is the upper half of a circle: the handle above the opening.
  d.Arc(b(0.5f, 0.66f), b.W(0.2f), b.W(0.03f), 0, eng::kPi, dp::Palette::Ink * tint);
  d.Circle(b(0.68f, 0.36f), b.W(0.05f), dp::Palette::Blue * tint);
}

void DrawSkin(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const PictureBox b{min, size};
  d.RoundRect(min, size, b.W(0.12f), dp::Palette::Paper * tint);
  for (int i = 0; i < 7; ++i) {
    // Runs from 0 to 1 over the seven dots. Blue's trail is red's turned half round the centre: at
    // t = 0.5 red is at about (0.33, 0.37) and blue at (0.68, 0.63).
    const float t = float(i) / 6;
    d.Circle(b(0.15f + 0.35f * t, 0.25f + 0.2f * std::sin(t * 5)), b.W(0.13f), dp::Palette::Red * tint);
    d.Circle(b(0.85f - 0.35f * t, 0.75f - 0.2f * std::sin(t * 5)), b.W(0.13f), dp::Palette::Blue * tint);
  }
  // The brushes come after the trails so that they lie on top; each gets a smaller box of its own,
  // and its fractions then refer to that box.
  Brush(d, b(0.56f, 0.3f), {b.W(0.22f), b.H(0.4f)}, tint, false);
  Brush(d, b(0.22f, 0.3f), {b.W(0.22f), b.H(0.4f)}, tint, true);
}

// The side becomes a template argument, so each colour has its own function with the same four
// parameters as the other painters.
template <bool Red>
void DrawBrush(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  Brush(d, min, size, tint, Red);
}

}  // namespace

// The painters are local to this source, so other code reaches them through the names registered
// here.
void Register(eng::Resources& r) {
  r.RegisterPicture(kSkin, DrawSkin);
  r.RegisterPicture(kPaper, DrawPaper);
  r.RegisterPicture(kBrushRed, DrawBrush<true>);
  r.RegisterPicture(kBrushBlue, DrawBrush<false>);
  r.RegisterPicture(kSpeed, DrawSpeed);
  r.RegisterPicture(kPropScale, DrawPropScale);
  r.RegisterPicture(kPropSpeed, DrawPropSpeed);
  r.RegisterPicture(kPropPaint, DrawPropPaint);
}

}  // namespace BrushWarGame::Pictures
