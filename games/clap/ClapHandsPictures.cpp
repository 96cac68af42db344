/*
 * Draws the hands, their shadow, the slap mark, the target ring and the emblem from plain shapes,
 * and registers each under its key. Each draw function gets a box and a tint: sizes are taken from
 * the box, so a picture scales with its node, and colours are multiplied by the tint. Both hands
 * and the emblem share one hand drawing, laid out in a Frame's 0..1 coordinates.
 */
#include "games/clap/ClapHandsPictures.h"

#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "util/Palette.h"

namespace ClapHandsGame::Pictures {
namespace {
constexpr eng::Color kSkinTone = eng::Color::Rgb255(255, 216, 182);
constexpr eng::Color kSkinShade = eng::Color::Rgb255(222, 160, 128);
constexpr eng::Color kNail = eng::Color::Rgb255(255, 236, 220);

// A box-relative frame: (u, v) in 0..1 from the lower-left corner, optionally turned half a
// turn so the same drawing points down.
struct Frame {
  eng::Vec2 min, size;
  bool turned = false;
  eng::Vec2 P(float u, float v) const {
    // A half turn mirrors both axes: (0.27, 0.80) becomes (0.73, 0.20).
    if (turned) u = 1 - u, v = 1 - v;
    return min + eng::Vec2{u * size.x, v * size.y};
  }
  // Gives the lower-left corner that the rectangle calls start from. Turning swaps the corners: in
  // a unit box the cuff's (0.17, 0) and (0.83, 0.16) land on (0.83, 1) and (0.17, 0.84), so the
  // smaller of each coordinate is taken.
  eng::Vec2 Min(float u0, float v0, float u1, float v1) const {
    eng::Vec2 a = P(u0, v0), b = P(u1, v1);
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)};
  }
  eng::Vec2 Size(float du, float dv) const { return {du * size.x, dv * size.y}; }
};

// u is the finger's place across the hand, top the height where its stroke ends.
struct Finger {
  float u, top;
};
constexpr Finger kFingers[] = {{0.27f, 0.80f}, {0.42f, 0.90f}, {0.57f, 0.87f}, {0.72f, 0.76f}};

// One hand, fingers toward v = 1, with a sleeve cuff of the side's colour at the wrist.
void DrawHandIn(eng::DrawList& d, const Frame& f, eng::Color cuff, eng::Color tint) {
  const float w = f.size.x;
  // Stroke widths follow the box's width alone, so a taller box lengthens the fingers without
  // thickening them. At width 340 a finger is 45.9 wide.
  const float finger = 0.135f * w, thumb = 0.15f * w, rim = 0.05f * w;
  auto shapes = [&](float grow, eng::Color c) {
    // Growing by the same amount on each side moves the corner out once and adds twice to the
    // size; the strokes likewise gain twice the amount in thickness.
    d.RoundRect(f.Min(0.19f, 0.13f, 0.81f, 0.58f) - eng::Vec2{grow, grow}, f.Size(0.62f, 0.45f) + eng::Vec2{2 * grow, 2 * grow},
                0.16f * w + grow, c);
    for (const Finger& k : kFingers) d.Line(f.P(k.u, 0.5f), f.P(k.u, k.top), finger + 2 * grow, c);
    d.Line(f.P(0.26f, 0.3f), f.P(0.07f, 0.5f), thumb + 2 * grow, c);
  };
  // The whole silhouette is drawn larger in the shade colour, then again at true size in the skin
  // tone. What shows is a rim around the hand as a whole, with no seams where the fingers join the
  // palm.
  shapes(rim / 2, kSkinShade * tint);
  shapes(0, kSkinTone * tint);
  for (const Finger& k : kFingers) {
    d.Ellipse(f.P(k.u, k.top + 0.005f), {0.04f * w, 0.03f * f.size.y}, kNail * tint);
    d.Line(f.P(k.u - 0.03f, k.top - 0.14f), f.P(k.u + 0.03f, k.top - 0.14f), 0.012f * w, kSkinShade * tint);
  }
  d.Line(f.P(0.34f, 0.25f), f.P(0.62f, 0.33f), 0.014f * w, kSkinShade.WithAlpha(0.7f) * tint);
  // The cuff comes after the palm because they overlap between 0.13 and 0.16, and it has to cover
  // the palm's lower edge.
  d.RoundRect(f.Min(0.17f, 0.0f, 0.83f, 0.16f), f.Size(0.66f, 0.16f), 0.05f * w, cuff * tint);
  d.Rect(f.Min(0.17f, 0.11f, 0.83f, 0.135f), f.Size(0.66f, 0.025f), eng::Color(1, 1, 1, 0.75f) * tint);
}

void DrawHandRed(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  DrawHandIn(d, {min, size}, dp::Palette::RedDeep, tint);
}

void DrawHandBlue(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  DrawHandIn(d, {min, size}, dp::Palette::BlueDeep, tint);
}

// A soft blob: stacked ellipses, faint each, so the edge fades out.
void DrawShadow(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  const eng::Vec2 c = min + size * 0.5f;
  for (int i = 0; i < 5; ++i) {
    // The ellipses shrink from 1 to 0.52 of full size, so all five overlap only near the middle,
    // where the shadow is darkest.
    float k = 1 - 0.12f * float(i);
    d.Ellipse(c, size * (0.5f * k), eng::Color(0, 0, 0, 0.07f) * tint);
  }
}

std::vector<eng::Vec2> Star(eng::Vec2 c, float outer, float inner, int points, float turn) {
  std::vector<eng::Vec2> pts;
  // Even steps go to the outer radius and odd ones to the inner: 10 points make 20 corners, 18
  // degrees apart.
  for (int i = 0; i < points * 2; ++i) {
    float a = turn + eng::kPi * float(i) / float(points);
    pts.push_back(c + eng::Vec2::FromAngle(a) * (i % 2 ? inner : outer));
  }
  return pts;
}

void DrawSlapMarkIn(eng::DrawList& d, eng::Vec2 c, float r, eng::Color tint) {
  for (int i = 0; i < 8; ++i) {
    eng::Vec2 dir = eng::Vec2::FromAngle(eng::kPi * float(i) / 4 + 0.2f);
    // The rays begin at 0.78 of the radius, beyond the red star's tips at 0.72, which leaves a gap
    // between them.
    d.Line(c + dir * (r * 0.78f), c + dir * (r * 0.98f), r * 0.07f, dp::Palette::Gold * tint);
  }
  d.Polygon(Star(c, r * 0.72f, r * 0.42f, 10, 0.1f), dp::Palette::Red * tint);
  d.Polygon(Star(c, r * 0.55f, r * 0.32f, 10, 0.25f), dp::Palette::Gold * tint);
  d.Circle(c, r * 0.2f, eng::Color(1, 1, 0.9f, 1) * tint);
}

void DrawSlapMark(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  // Using the shorter side keeps the mark round in a box that is not square.
  DrawSlapMarkIn(d, min + size * 0.5f, std::fmin(size.x, size.y) * 0.5f, tint);
}

// A target ring with four ticks, in the tint's colour.
void DrawAttackPoint(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  const eng::Vec2 c = min + size * 0.5f;
  const float r = std::fmin(size.x, size.y) * 0.5f;
  // Everything here is white, so multiplying by the tint gives the side's colour. The second,
  // wider and fainter ring forms a halo around the first.
  d.Ring(c, r * 0.8f, r * 0.07f, eng::Color(1, 1, 1, 0.9f) * tint);
  d.Ring(c, r * 0.8f, r * 0.2f, eng::Color(1, 1, 1, 0.18f) * tint);
  for (int i = 0; i < 4; ++i) {
    eng::Vec2 dir = eng::Vec2::FromAngle(eng::kPi * float(i) / 2);
    d.Line(c + dir * (r * 0.86f), c + dir * (r * 0.99f), r * 0.07f, eng::Color(1, 1, 1, 0.9f) * tint);
  }
}

// The emblem: a red hand from below and a blue hand from above meet in a slap.
void DrawSkin(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  d.RoundRect(min, {size.x, size.y * 0.5f}, size.x * 0.12f, dp::Palette::Red * tint);
  d.RoundRect(min + eng::Vec2{0, size.y * 0.5f}, {size.x, size.y * 0.5f}, size.x * 0.12f, dp::Palette::Blue * tint);
  // The two rounded halves would leave notches where they meet at mid-height. These square bands
  // fill them: red covers 0.38 to 0.62, then blue takes over from 0.5 up.
  d.Rect(min + eng::Vec2{0, size.y * 0.38f}, {size.x, size.y * 0.24f}, dp::Palette::Red * tint);
  d.Rect(min + eng::Vec2{0, size.y * 0.5f}, {size.x, size.y * 0.12f}, dp::Palette::Blue * tint);
  const eng::Vec2 hand{size.x * 0.42f, size.y * 0.56f};
  DrawSlapMarkIn(d, min + size * 0.5f, size.x * 0.36f, tint);
  // The hands are drawn over the mark. Red spans -0.02 to 0.54 of the height and blue 0.46 to
  // 1.02, so they overlap in the middle and each reaches slightly past the box.
  DrawHandIn(d, {min + eng::Vec2{size.x * 0.1f, -size.y * 0.02f}, hand}, dp::Palette::RedDeep, tint);
  DrawHandIn(d, {min + eng::Vec2{size.x * 0.48f, size.y * 0.46f}, hand, true}, dp::Palette::BlueDeep, tint);
}
}  // namespace

void Register(eng::Resources& r) {
  r.RegisterPicture(kHandRed, DrawHandRed);
  r.RegisterPicture(kHandBlue, DrawHandBlue);
  r.RegisterPicture(kShadow, DrawShadow);
  r.RegisterPicture(kSlapMark, DrawSlapMark);
  r.RegisterPicture(kAttackPoint, DrawAttackPoint);
  r.RegisterPicture(kSkin, DrawSkin);
}

}  // namespace ClapHandsGame::Pictures
