/*
 * Draws the settings icons and rating stars from circles, lines, arcs and polygons. Each
 * registered function gets a box as its lower corner and size plus a tint, finds the centre and
 * derives its lengths from the box, so the proportions hold at any size. Y grows upward, and later
 * shapes cover earlier ones, so the order of the draw calls is part of each picture.
 * RegisterSettingsArt ties the functions to the names by which views ask for them.
 */
#include "shell/SettingsArt.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "util/Palette.h"

namespace dp {
namespace {
using eng::Color;
using eng::DrawList;
using eng::Vec2;

void Gear(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  // The teeth reach 1.3 * 0.34 = 0.442 of the width from the centre, which keeps them inside the
  // box; a larger radius has little room left.
  const float r = size.x * 0.34f;
  for (int i = 0; i < 8; ++i) {
    float a = float(i) * eng::kPi / 4;
    // Each tooth starts at 0.6 r, well inside the disc drawn next, so no gap shows at its root.
    d.Line(c + Vec2::FromAngle(a) * r * 0.6f, c + Vec2::FromAngle(a) * r * 1.3f, r * 0.42f, Color::White() * tint, false);
  }
  d.Circle(c, r, Color::White() * tint);
  // The hub is painted rather than cut out: it looks like a hole only on a BlueDeep background,
  // which is the colour of the gear button.
  d.Circle(c, r * 0.42f, Palette::BlueDeep * tint);
}

void Speaker(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  // One unit is a tenth of the width, so in a 120 wide box u is 12 and the drawing spans about
  // five units to each side of the centre.
  const float u = size.x * 0.1f;
  const Color ink = Palette::Ink * tint;
  d.Rect(c + Vec2{-3.2f * u, -1.2f * u}, {1.6f * u, 2.4f * u}, ink);
  d.Polygon({c + Vec2{-1.8f * u, -1.2f * u}, c + Vec2{0.6f * u, -3 * u}, c + Vec2{0.6f * u, 3 * u}, c + Vec2{-1.8f * u, 1.2f * u}}, ink);
  // Both waves share the cone's mouth as their centre and open to the right, 0.9 radians either
  // side of the x axis.
  d.Arc(c + Vec2{0.6f * u, 0}, 1.8f * u, 0.5f * u, -0.9f, 0.9f, ink);
  d.Arc(c + Vec2{0.6f * u, 0}, 3.1f * u, 0.5f * u, -0.9f, 0.9f, ink);
}

void Phone(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  const float u = size.x * 0.1f;
  const Color ink = Palette::Ink * tint;
  d.RoundRect(c + Vec2{-1.6f * u, -3 * u}, {3.2f * u, 6 * u}, 0.7f * u, ink);
  d.RoundRect(c + Vec2{-1.1f * u, -2.2f * u}, {2.2f * u, 4.2f * u}, 0.3f * u, Palette::Paper * tint);
  for (float side : {-1.f, 1.f}) {
    // The left side uses the same spread turned by pi, so the shake marks mirror each other around
    // the phone.
    d.Arc(c, 2.6f * u, 0.45f * u, side > 0 ? -0.6f : eng::kPi - 0.6f, side > 0 ? 0.6f : eng::kPi + 0.6f, ink);
    d.Arc(c, 3.6f * u, 0.45f * u, side > 0 ? -0.5f : eng::kPi - 0.5f, side > 0 ? 0.5f : eng::kPi + 0.5f, ink);
  }
}

void Bubble(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  const float u = size.x * 0.1f;
  const Color ink = Palette::Ink * tint;
  d.RoundRect(c + Vec2{-3.2f * u, -1.6f * u}, {6.4f * u, 4.4f * u}, 1.4f * u, ink);
  d.Polygon({c + Vec2{-2 * u, -1.6f * u}, c + Vec2{-0.4f * u, -1.6f * u}, c + Vec2{-2.4f * u, -3.2f * u}}, ink);
  // The body runs from -1.6 u to 2.8 u in height, so its middle, where the dots sit, is 0.6 u
  // above the centre.
  for (int i = -1; i <= 1; ++i) d.Circle(c + Vec2{float(i) * 1.6f * u, 0.6f * u}, 0.5f * u, Palette::Paper * tint);
}

// Walks ten corners in steps of 36 degrees from straight up. Even corners lie on the full radius
// and odd ones on 0.45 of it: k = 0 is the top tip at 90 degrees, k = 1 the notch at 126.
std::vector<Vec2> StarPoints(Vec2 c, float r) {
  std::vector<Vec2> pts;
  for (int k = 0; k < 10; ++k) pts.push_back(c + Vec2::FromAngle(eng::kPi / 2 + float(k) * eng::kPi / 5) * (k % 2 ? r * 0.45f : r));
  return pts;
}

void Star(DrawList& d, Vec2 min, Vec2 size, Color tint, bool full) {
  const Vec2 c = min + size * 0.5f;
  const float r = size.x * 0.46f;
  d.Polygon(StarPoints(c + Vec2{0, -r * 0.06f}, r), Palette::Shadow * tint);
  d.Polygon(StarPoints(c, r), (full ? Palette::Gold : Palette::Ink.WithAlpha(0.15f)) * tint);
  // The highlight stays white whatever the tint's colour, but takes its alpha so that it fades
  // with the rest of the star.
  if (full) d.Polygon(StarPoints(c + Vec2{-r * 0.1f, r * 0.1f}, r * 0.35f), Color(1, 1, 1, 0.4f * tint.a));
}

void Share(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  const float u = size.x * 0.1f;
  const Color ink = Palette::Ink * tint;
  Vec2 a = c + Vec2{2 * u, 2.2f * u}, b = c + Vec2{-2.2f * u, 0}, e = c + Vec2{2 * u, -2.2f * u};
  d.Line(a, b, 0.6f * u, ink);
  d.Line(b, e, 0.6f * u, ink);
  // The dots come last to cover the ends of the lines.
  for (Vec2 p : {a, b, e}) d.Circle(p, 1.2f * u, ink);
}

void Globe(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  const float r = size.x * 0.36f;
  const Color ink = Color::White() * tint;
  d.Ring(c, r, r * 0.13f, ink);
  d.Ellipse(c, {r * 0.45f, r}, ink);
  // Painting a smaller ellipse over the filled one leaves only its rim as the meridian. This must
  // come before the parallels, or it would hide their middles.
  d.Ellipse(c, {r * 0.3f, r * 0.88f}, Palette::BlueDeep * tint);
  d.Line(c + Vec2{-r, 0}, c + Vec2{r, 0}, r * 0.12f, ink, false);
  // At half the radius in height the circle is about 0.87 r wide to each side, so 0.85 r ends the
  // line at the rim.
  d.Line(c + Vec2{-r * 0.85f, r * 0.5f}, c + Vec2{r * 0.85f, r * 0.5f}, r * 0.1f, ink, false);
  d.Line(c + Vec2{-r * 0.85f, -r * 0.5f}, c + Vec2{r * 0.85f, -r * 0.5f}, r * 0.1f, ink, false);
}

// A small controller: grips, body, a d-pad cross and two face buttons.
void MiniPad(DrawList& d, Vec2 c, float w, Color body, Color tint) {
  const float h = w * 0.56f;
  d.Circle(c + Vec2{-w * 0.3f, -h * 0.22f}, h * 0.42f, body * tint);
  d.Circle(c + Vec2{w * 0.3f, -h * 0.22f}, h * 0.42f, body * tint);
  // The body ends 0.5 h below the centre while the grips reach 0.64 h below it, so they stick out
  // at the bottom.
  d.RoundRect(c - Vec2{w * 0.5f, h * 0.5f}, {w, h * 0.86f}, h * 0.36f, body * tint);
  const Color mark = Palette::Paper * tint;
  const Vec2 cross = c + Vec2{-w * 0.24f, -h * 0.06f};
  d.Line(cross - Vec2{w * 0.1f, 0}, cross + Vec2{w * 0.1f, 0}, w * 0.07f, mark, false);
  d.Line(cross - Vec2{0, w * 0.1f}, cross + Vec2{0, w * 0.1f}, w * 0.07f, mark, false);
  d.Circle(c + Vec2{w * 0.2f, 0}, w * 0.055f, mark);
  d.Circle(c + Vec2{w * 0.3f, -h * 0.14f}, w * 0.055f, mark);
}

// Pad 1 above pad 2, each in the colour of the side it plays.
void PadOrder(DrawList& d, Vec2 min, Vec2 size, Color tint, bool firstBlue) {
  const Vec2 c = min + size * 0.5f;
  const float w = size.x * 0.7f;
  // In a 120 unit square the upper pad's grips end about 4 below the centre and the lower pad's
  // body starts about 12 below it, which keeps the two apart.
  MiniPad(d, c + Vec2{0, size.y * 0.22f}, w, firstBlue ? Palette::Blue : Palette::Red, tint);
  MiniPad(d, c + Vec2{0, -size.y * 0.24f}, w, firstBlue ? Palette::Red : Palette::Blue, tint);
}

void Ban(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  const float r = size.x * 0.44f;
  d.Ring(c, r, r * 0.14f, Palette::Red * tint);
  // An offset of 0.68 r on both axes is about 0.96 r from the centre, so the slash meets the ring.
  d.Line(c + Vec2{-r * 0.68f, r * 0.68f}, c + Vec2{r * 0.68f, -r * 0.68f}, r * 0.14f, Palette::Red * tint, false);
}
}  // namespace

void RegisterSettingsArt(eng::Resources& r) {
  r.RegisterPicture("Home/Gear", Gear);
  r.RegisterPicture("Home/IcoSound", Speaker);
  r.RegisterPicture("Home/IcoShake", Phone);
  r.RegisterPicture("Home/IcoFeedback", Bubble);
  r.RegisterPicture("Home/IcoShare", Share);
  r.RegisterPicture("Home/Ban", Ban);
  r.RegisterPicture("Home/Globe", Globe);
  // A picture callback has no room for a flag, so the lambdas fix it: false puts the red pad on
  // top, true the blue one, matching the order of colours in the name.
  r.RegisterPicture("Home/PadsRedBlue", [](DrawList& d, Vec2 m, Vec2 s, Color t) { PadOrder(d, m, s, t, false); });
  r.RegisterPicture("Home/PadsBlueRed", [](DrawList& d, Vec2 m, Vec2 s, Color t) { PadOrder(d, m, s, t, true); });
  r.RegisterPicture("Home/StarEmpty", [](DrawList& d, Vec2 m, Vec2 s, Color t) { Star(d, m, s, t, false); });
  r.RegisterPicture("Home/StarFull", [](DrawList& d, Vec2 m, Vec2 s, Color t) { Star(d, m, s, t, true); });
}

}  // namespace dp
