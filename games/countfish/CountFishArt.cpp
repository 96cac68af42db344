/*
 * Draws the pond, its rim, two kinds of fish, the button icons and a small sample scene out of
 * plain shapes. Register pairs the drawers with the keys from the header, and a drawer works from
 * a lower left corner, a size and a tint, with y growing upwards. Shapes are laid down back to
 * front, so the order of calls inside a drawer matters. The pond and its rim are separate pictures
 * that repeat the same border measures, which lets the fish be shown between them.
 */
#include "games/countfish/CountFishArt.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "util/Palette.h"

namespace CountFish::Art {
namespace {
using eng::Color;
using eng::DrawList;
using eng::Vec2;

constexpr Color kWaterDeep = Color::Rgb255(22, 104, 128);
constexpr Color kWaterLight = Color::Rgb255(52, 168, 178);
constexpr Color kSand = Color::Rgb255(236, 214, 160);
constexpr Color kSandDark = Color::Rgb255(196, 168, 112);
constexpr Color kWeed = Color::Rgb255(58, 150, 92);
constexpr Color kPad = Color::Rgb255(92, 178, 96);

// The fin colour also paints the tail and, at 0.45 alpha, the stripe along the back.
struct FishLook {
  Color body, band, fin;
};
constexpr FishLook kClown{Color::Rgb255(255, 128, 36), Color::Rgb255(255, 250, 240), Color::Rgb255(40, 30, 30)};
constexpr FishLook kTang{Color::Rgb255(255, 214, 56), Color::Rgb255(255, 240, 150), Color::Rgb255(40, 72, 160)};

// A fish seen from above, head up: fins and tail behind, the body with its bands, two eyes.
void DrawFish(DrawList& d, Vec2 min, Vec2 size, Color tint, const FishLook& look) {
  const float w = size.x, h = size.y, cx = min.x + w / 2, y = min.y;
  // Turns fractions into canvas points: fx runs from the centre line, -0.5 to 0.5, and fy from the
  // tail end at 0 to the head end at 1. For a fish of 118 by 168, at(0.5, 0.5) lies 59 right of
  // the centre line and 84 up.
  auto at = [&](float fx, float fy) { return Vec2{cx + fx * w, y + fy * h}; };
  d.Ellipse(at(0.08f, 0.52f), {w * 0.3f, h * 0.34f}, Color(0, 0, 0, 0.18f) * tint);
  // The tail's front tip at 0.3 reaches past the body's rear end at 0.6 - 0.36 = 0.24, so the
  // body, drawn later, hides the joint.
  d.Polygon({at(0, 0.3f), at(-0.32f, 0.02f), at(0, 0.12f), at(0.32f, 0.02f)}, look.fin * tint);
  d.Polygon({at(-0.2f, 0.66f), at(-0.46f, 0.5f), at(-0.22f, 0.5f)}, look.fin * tint);
  d.Polygon({at(0.2f, 0.66f), at(0.46f, 0.5f), at(0.22f, 0.5f)}, look.fin * tint);
  d.Ellipse(at(0, 0.6f), {w * 0.26f, h * 0.36f}, look.body * tint);
  // The half-width 0.255 just fits the body, which is about 0.256 wide to either side at this
  // height; a wider band would stick out.
  d.Ellipse(at(0, 0.66f), {w * 0.255f, h * 0.05f}, look.band * tint);
  d.Ellipse(at(0, 0.44f), {w * 0.2f, h * 0.04f}, look.band * tint);
  d.Line(at(0, 0.32f), at(0, 0.86f), w * 0.05f, look.fin.WithAlpha(0.45f) * tint);
  for (float side : {-1.f, 1.f}) {
    d.Circle(at(0.14f * side, 0.84f), w * 0.075f, Color::White() * tint);
    d.Circle(at(0.15f * side, 0.855f), w * 0.04f, dp::Palette::Ink * tint);
  }
}

// The square of f keeps the root still and bends the stem more towards the top, while the
// alternating factor makes it wavy. With height 150 and sway 30 the tip ends 18 across, and the
// point below it reaches about 21.
void DrawWeed(DrawList& d, Vec2 root, float height, float sway, Color tint) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= 6; ++i) {
    float f = float(i) / 6;
    pts.push_back({root.x + sway * f * f * (i % 2 ? 1.f : 0.6f), root.y + height * f});
  }
  d.Polyline(pts, height * 0.09f, kWeed * tint);
}

void DrawPad(DrawList& d, Vec2 c, float r, Color tint) {
  d.Circle(c + Vec2{6, -8}, r, Color(0, 0, 0, 0.15f) * tint);
  // Stopping 0.05 short of the full turn and starting at 0.35 leaves a notch of 0.4 radians, about
  // 23 degrees.
  d.Pie(c, r, 0.35f, 2 * eng::kPi - 0.05f, kPad * tint);
  d.Line(c, c + Vec2::FromAngle(1.4f) * (r * 0.8f), r * 0.06f, kWeed * tint);
}

void DrawPond(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  // The rim and corner radii are fixed canvas units, while the plants and stones sit at fractions
  // of the size, so a resized pond keeps its border width.
  const float rim = 26;
  d.RoundRect(min + Vec2{0, -14}, size, 130, Color(0, 0, 0, 0.22f) * tint);
  d.RoundRect(min, size, 130, kSand * tint);
  d.RoundRect(min + Vec2{8, 8}, size - Vec2{16, 16}, 122, kSandDark * tint);
  const Vec2 wMin = min + Vec2{rim, rim}, wSize = size - Vec2{2 * rim, 2 * rim};
  d.GradientRect(wMin, wSize, 108, kWaterDeep * tint, kWaterLight * tint);
  // Ripples in the water, kept off the middle where the school swims.
  const Color ripple(1, 1, 1, 0.07f * tint.a);
  const Vec2 c = min + size * 0.5f;
  // The radii come to 200, 340 and 480; in a pond 1060 wide the outermost still fits the water,
  // which reaches 504 from the centre.
  for (int i = 1; i <= 3; ++i) d.Ring(c, 140.f * float(i) + 60, 10, ripple);
  for (auto p : {Vec2{0.16f, 0.1f}, Vec2{0.86f, 0.93f}, Vec2{0.9f, 0.12f}, Vec2{0.1f, 0.88f}}) {
    Vec2 at = min + size * p;
    d.Ellipse(at, {60, 34}, Color(1, 1, 1, 0.12f) * tint);
    d.Ellipse(at + Vec2{40, 24}, {30, 18}, Color(1, 1, 1, 0.08f) * tint);
  }
  for (auto [p, r] : {std::pair{Vec2{0.1f, 0.06f}, 22.f}, std::pair{Vec2{0.18f, 0.04f}, 16.f},
                      std::pair{Vec2{0.92f, 0.95f}, 20.f}, std::pair{Vec2{0.84f, 0.97f}, 14.f}})
    d.Ellipse(min + size * p, {r * 1.3f, r}, Color::Rgb255(150, 160, 160) * tint);
  // Weeds stand in pairs, the taller one leaning towards the middle and the shorter one away from
  // it.
  DrawWeed(d, min + size * Vec2{0.06f, 0.3f}, 150, 30, tint);
  DrawWeed(d, min + size * Vec2{0.09f, 0.31f}, 110, -24, tint);
  DrawWeed(d, min + size * Vec2{0.94f, 0.64f}, 160, -30, tint);
  DrawWeed(d, min + size * Vec2{0.91f, 0.65f}, 100, 20, tint);
  DrawPad(d, min + size * Vec2{0.86f, 0.2f}, 62, tint);
  DrawPad(d, min + size * Vec2{0.13f, 0.8f}, 54, tint);
}

// The outline of a rounded rectangle, corner by corner from the lower right, for a closed
// stroke.
std::vector<Vec2> RoundRectPath(Vec2 min, Vec2 size, float r) {
  constexpr int kSteps = 10;
  // The order of the centres must match the angles below: corner c sweeps from (c - 1) * 90 to c *
  // 90 degrees, so the first goes from -90 to 0. The straight sides come from joining the last
  // point of one corner to the first of the next.
  const Vec2 centres[] = {min + Vec2{size.x - r, r}, min + Vec2{size.x - r, size.y - r}, min + Vec2{r, size.y - r},
                          min + Vec2{r, r}};
  std::vector<Vec2> pts;
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= kSteps; ++i)
      pts.push_back(centres[c] + Vec2::FromAngle((float(c) - 1 + float(i) / kSteps) * eng::kPi / 2) * r);
  return pts;
}

// Strokes the border again and leaves the middle empty, so what lies underneath stays visible
// through it.
void DrawPondRim(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  // Both values have to agree with DrawPond, or the rim would no longer cover the pond's own
  // border.
  const float rim = 26, radius = 130;
  // A stroke spreads to both sides of its path, so the path is inset by 13, half the rim, and the
  // 26 wide stroke covers exactly the band from the edge inwards.
  d.Polyline(RoundRectPath(min + Vec2{rim / 2, rim / 2}, size - Vec2{rim, rim}, radius - rim / 2), rim, kSand * tint,
             true);
  d.Polyline(RoundRectPath(min + Vec2{rim, rim}, size - Vec2{2 * rim, 2 * rim}, radius - rim), 6, kSandDark * tint, true);
  // The bank: a half-disc of sand reaching into the water, with a wet edge and two pebbles.
  const Vec2 c = min + Vec2{0, size.y / 2};
  // In a pond 1060 wide the bank reaches 132.5 into the water.
  const float r = size.x * 0.125f;
  d.Pie(c, r, -eng::kPi / 2, eng::kPi / 2, kSand * tint);
  d.Arc(c, r, 8, -eng::kPi / 2, eng::kPi / 2, kSandDark * tint);
  d.Ellipse(c + Vec2{r * 0.7f, r * 0.6f}, {r * 0.12f, r * 0.09f}, Color::Rgb255(150, 160, 160) * tint);
  d.Ellipse(c + Vec2{r * 0.72f, -r * 0.5f}, {r * 0.09f, r * 0.07f}, Color::Rgb255(150, 160, 160) * tint);
}

void DrawPlus(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  // Measuring by the shorter side keeps the plus even in an oblong box; in one of 200 by 200 the
  // arms reach 60 from the centre and are 32 thick.
  const float side = std::min(size.x, size.y), arm = side * 0.3f, w = side * 0.16f;
  d.Line(c - Vec2{arm, 0}, c + Vec2{arm, 0}, w, Color::White() * tint);
  d.Line(c - Vec2{0, arm}, c + Vec2{0, arm}, w, Color::White() * tint);
}

void DrawMinus(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  // Same proportions as DrawPlus, so the two signs look alike at equal size.
  const float side = std::min(size.x, size.y), arm = side * 0.3f;
  d.Line(c - Vec2{arm, 0}, c + Vec2{arm, 0}, side * 0.16f, Color::White() * tint);
}

// The counting button: a plus and a fish, as in "one more fish".
void DrawAddFish(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  // Everything scales with the height, and the width just supplies the centre. At 400 by 200 the
  // plus is centred at x = 110 and the fish at x = 270.
  const float h = size.y;
  DrawPlus(d, min + Vec2{size.x * 0.5f - h * 0.95f, 0}, {h, h}, tint);
  const Vec2 c = min + Vec2{size.x * 0.5f + h * 0.35f, h * 0.5f};
  const Color white = Color::White() * tint;
  d.Ellipse(c, {h * 0.3f, h * 0.17f}, white);
  d.Polygon({c + Vec2{-h * 0.22f, 0}, c + Vec2{-h * 0.5f, h * 0.16f}, c + Vec2{-h * 0.5f, -h * 0.16f}}, white);
  d.Circle(c + Vec2{h * 0.15f, h * 0.04f}, h * 0.035f, Color::Black() * tint);
}

void DrawSkin(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  d.RoundRect(min, size, size.x * 0.16f, kSand * tint);
  const Vec2 in{size.x * 0.06f, size.y * 0.06f};
  d.GradientRect(min + in, size - in * 2, size.x * 0.12f, kWaterDeep * tint, kWaterLight * tint);
  d.Ring(min + size * 0.5f, size.x * 0.3f, size.x * 0.02f, Color(1, 1, 1, 0.12f) * tint);
  // On a square picture this gives nearly the proportions of the fish in the pond, 0.71 against
  // 118 / 168 = 0.70.
  const Vec2 fish{size.x * 0.22f, size.y * 0.31f};
  DrawFish(d, min + size * Vec2{0.14f, 0.5f}, fish, tint, kClown);
  DrawFish(d, min + size * Vec2{0.4f, 0.58f}, fish, tint, kTang);
  DrawFish(d, min + size * Vec2{0.64f, 0.46f}, fish, tint, kClown);
  const float r = size.x * 0.12f;
  const Vec2 red = min + size * Vec2{0.3f, 0.2f}, blue = min + size * Vec2{0.7f, 0.2f};
  d.Circle(red, r, dp::Palette::Red * tint);
  d.Circle(blue, r, dp::Palette::Blue * tint);
  // The sign's box is the square around the disc, so both share a centre.
  DrawMinus(d, red - Vec2{r, r}, {2 * r, 2 * r}, tint);
  DrawPlus(d, blue - Vec2{r, r}, {2 * r, 2 * r}, tint);
}
}  // namespace

// A new picture needs a key in the header and a line here, with a drawer of this same signature;
// the two fish use lambdas to fix the look that DrawFish takes as an extra argument.
void Register(eng::Resources& r) {
  r.RegisterPicture(kPond, DrawPond);
  r.RegisterPicture(kPondRim, DrawPondRim);
  r.RegisterPicture(kFish1, [](DrawList& d, Vec2 min, Vec2 size, Color tint) { DrawFish(d, min, size, tint, kClown); });
  r.RegisterPicture(kFish2, [](DrawList& d, Vec2 min, Vec2 size, Color tint) { DrawFish(d, min, size, tint, kTang); });
  r.RegisterPicture(kMinus, DrawMinus);
  r.RegisterPicture(kAddFish, DrawAddFish);
  r.RegisterPicture(kSkin, DrawSkin);
}

}  // namespace CountFish::Art
