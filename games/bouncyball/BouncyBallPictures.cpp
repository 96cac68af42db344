/*
 * Paints the game's pictures from shapes, with no image files. Each painter gets a rectangle and a
 * tint, works out a scale from the rectangle's width, and multiplies its measures by it, so a
 * picture keeps its proportions at another size. The emblem reuses the star, saucer and ball
 * painters. RegisterPictures ties each painter to the name by which the template asks for it. The
 * y axis points up: red's side is the lower one.
 */
#include "games/bouncyball/BouncyBallPictures.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "games/bouncyball/BouncyBallTuning.h"
#include "util/Palette.h"

namespace BouncyBallGame {
namespace {
using eng::Color;
using eng::Vec2;
namespace P = dp::Palette;

constexpr Color kGlass = Color(0.82f, 0.94f, 1.f, 0.92f);
constexpr Color kBallLight = Color::Rgb255(255, 236, 150);
constexpr Color kBallDeep = Color::Rgb255(238, 150, 26);

struct SideColours {
  Color main, deep, light;
};
constexpr SideColours kRed{P::Red, P::RedDeep, P::RedLight};
constexpr SideColours kBlue{P::Blue, P::BlueDeep, P::BlueLight};

/// A repeatable scatter in [0, 1): the same stars every time the field is drawn.
float Scatter(int i, float salt) {
  // The fraction of a large sine serves as the random number. Subtracting the floor keeps negative
  // values in range too: -3.2 has floor -4 and gives 0.8.
  const float v = std::sin(float(i) * 12.9898f + salt * 78.233f) * 43758.5453f;
  return v - std::floor(v);
}

// Salts 1 to 4 give each star its own x, y, radius and brightness. The radius runs from 2 to 6
// times k and the alpha from 0.12 to 0.42. Only the tint's alpha is used, so the stars stay white.
void DrawStars(eng::DrawList& d, Vec2 min, Vec2 size, float k, Color tint) {
  for (int i = 0; i < 90; ++i) {
    const Vec2 p = min + Vec2{Scatter(i, 1) * size.x, Scatter(i, 2) * size.y};
    const float r = (2 + 4 * Scatter(i, 3)) * k;
    d.Circle(p, r, Color(1, 1, 1, (0.12f + 0.3f * Scatter(i, 4)) * tint.a));
  }
}

void DrawDottedLine(eng::DrawList& d, Vec2 from, Vec2 to, float step, float r, Color c) {
  const float length = eng::Vec2::Distance(from, to);
  // Rounding down and then spreading the dots evenly puts one on both ends, with gaps never
  // shorter than step. A length of 100 with a step of 34 gives n = 2, so three dots 50 apart.
  const int n = int(length / step);
  for (int i = 0; i <= n; ++i) d.Circle(from + (to - from) * (float(i) / float(n)), r, c);
}

// The field between the two goal lines: a dark starry panel over the red and blue backdrop,
// the centre marks, the saucers' dotted tracks and the two goal lines.
void DrawArena(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  // The field is laid out 1125 units wide, so k is 1 at that width and the tuning values can be
  // used directly. The panel, tracks and goal lines then match the colliders, which are built from
  // the same tuning.
  const float k = size.x / 1125;
  const Vec2 c = min + size * 0.5f;
  const float w = kTuning.railInnerX * k, h = kTuning.goalLineY * k;
  d.RoundRect({c.x - w, c.y - h}, {2 * w, 2 * h}, 36 * k, P::Night.WithAlpha(0.5f * tint.a));
  DrawStars(d, {c.x - w, c.y - h}, {2 * w, 2 * h}, k, tint);

  const Color mark(1, 1, 1, 0.22f * tint.a);
  d.Ring(c, 170 * k, 8 * k, mark);
  d.Circle(c, 14 * k, mark);
  // The middle line is dashed: 36 units drawn, then 34 left open, repeating every 70.
  for (float x = -w + 20 * k; x < w - 20 * k; x += 70 * k) d.Line({c.x + x, c.y}, {c.x + x + 36 * k, c.y}, 8 * k, mark);

  for (int side = 0; side < 2; ++side) {
    const SideColours& col = side == 0 ? kRed : kBlue;
    const float s = side == 0 ? -1.f : 1.f;
    const float track = c.y + s * kTuning.ufoTrackY * k;
    DrawDottedLine(d, {c.x - w + 24 * k, track}, {c.x + w - 24 * k, track}, 34 * k, 4.5f * k,
                   col.light.WithAlpha(0.55f * tint.a));
    const float goal = c.y + s * h;
    // A wide faint line under a narrow bright one makes the goal line seem to glow.
    d.Line({c.x - w, goal}, {c.x + w, goal}, 22 * k, col.light.WithAlpha(0.25f * tint.a), false);
    d.Line({c.x - w, goal}, {c.x + w, goal}, 8 * k, col.light.WithAlpha(0.9f * tint.a), false);
  }
}

void DrawBall(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  // The picture is larger than the ball by kBallPictureScale to leave room for the halo. A width
  // of 140 gives r = 50, and the outer halo of 1.38 r reaches 69, just inside the 70 available.
  const float r = size.x * 0.5f / kBallPictureScale;
  d.Circle(c, r * 1.38f, P::Gold.WithAlpha(0.16f * tint.a));
  d.Circle(c, r * 1.18f, P::Gold.WithAlpha(0.28f * tint.a));
  d.GradientRect(c - Vec2{r, r}, {2 * r, 2 * r}, r, kBallDeep * tint, kBallLight * tint);
  // A seam round the ball makes its spin readable without an animation.
  d.Arc(c, r * 0.62f, r * 0.12f, 0.6f, 2.6f, Color(1, 1, 1, 0.55f * tint.a));
  d.Ellipse(c + Vec2{-r * 0.32f, r * 0.38f}, {r * 0.3f, r * 0.2f}, Color(1, 1, 1, 0.85f * tint.a));
}

// A flying saucer seen from the side, dome up: its pilot, the glass, the hull and its lights.
void DrawUfo(eng::DrawList& d, Vec2 min, Vec2 size, Color tint, const SideColours& col) {
  // Only the width sets the scale, so callers must keep the 260 to 140 ratio or the saucer will
  // not fit its height. The parts are painted back to front, and the hull covers the lower part of
  // the dome.
  const float k = size.x / kUfoPictureWidth;
  const Vec2 c = min + size * 0.5f;
  d.Ellipse(c + Vec2{0, -56 * k}, {104 * k, 12 * k}, P::Shadow * tint);
  // Dome and pilot.
  d.Ellipse(c + Vec2{0, 16 * k}, {66 * k, 54 * k}, Color(1, 1, 1, 0.9f * tint.a));
  // Slightly smaller than the white ellipse beneath it, which leaves a pale rim round the glass.
  d.Ellipse(c + Vec2{0, 16 * k}, {60 * k, 48 * k}, kGlass * tint);
  d.Circle(c + Vec2{0, 24 * k}, 24 * k, col.light * tint);
  d.Circle(c + Vec2{-9 * k, 28 * k}, 5 * k, P::Ink * tint);
  d.Circle(c + Vec2{9 * k, 28 * k}, 5 * k, P::Ink * tint);
  d.Line(c + Vec2{-8 * k, 46 * k}, c + Vec2{-16 * k, 60 * k}, 4 * k, col.light * tint);
  d.Line(c + Vec2{8 * k, 46 * k}, c + Vec2{16 * k, 60 * k}, 4 * k, col.light * tint);
  d.Ellipse(c + Vec2{-26 * k, 44 * k}, {14 * k, 8 * k}, Color(1, 1, 1, 0.75f * tint.a));
  // Hull.
  d.GradientRect(c - Vec2{122 * k, 32 * k}, {244 * k, 62 * k}, 31 * k, col.deep * tint, col.main * tint);
  d.RoundRect(c - Vec2{110 * k, -2 * k}, {220 * k, 10 * k}, 5 * k, col.light.WithAlpha(0.85f * tint.a));
  d.RoundRect(c - Vec2{60 * k, 44 * k}, {120 * k, 16 * k}, 8 * k, col.deep * tint);
  // Five lamps sit at -84, -42, 0, 42 and 84 units from the centre, each a bright dot over a wider
  // faint one.
  for (int i = -2; i <= 2; ++i) {
    const Vec2 p = c + Vec2{float(i) * 42 * k, -14 * k};
    d.Circle(p, 13 * k, P::Gold.WithAlpha(0.3f * tint.a));
    d.Circle(p, 7.5f * k, P::Gold * tint);
  }
}

void DrawUfoRed(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) { DrawUfo(d, min, size, tint, kRed); }
void DrawUfoBlue(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) { DrawUfo(d, min, size, tint, kBlue); }

// A soft band that rises from transparent to light at its top edge: laid along a goal line.
void DrawGoalGlow(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  // The gradient is white and takes only the tint's alpha; the side's colour shows in the 14 unit
  // strip along the top edge. That strip has a fixed thickness and does not scale with the
  // picture.
  d.GradientRect(min, size, 0, Color(1, 1, 1, 0), Color(1, 1, 1, 0.75f * tint.a));
  d.Rect({min.x, min.y + size.y - 14}, {size.x, 14}, tint);
}

void DrawSkin(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const float u = size.x;
  d.GradientRect(min, size, u * 0.12f, P::BlueDeep * tint, P::Night * tint);
  DrawStars(d, min + Vec2{u * 0.08f, u * 0.08f}, size - Vec2{u * 0.16f, u * 0.16f}, u / 500, tint);
  const Vec2 blueUfo = min + Vec2{u * 0.28f, size.y * 0.62f};
  const Vec2 redUfo = min + Vec2{u * 0.42f, size.y * 0.08f};
  // The height follows from the width by the saucer's own ratio: at u = 500 the saucer is 220 by
  // about 118.
  const Vec2 ufoSize{u * 0.44f, u * 0.44f * kUfoPictureHeight / kUfoPictureWidth};
  DrawUfo(d, blueUfo, ufoSize, tint, kBlue);
  DrawUfo(d, redUfo, ufoSize, tint, kRed);
  // The ball on its way down, its trail pointing back at blue.
  const Vec2 ball = min + Vec2{u * 0.56f, size.y * 0.44f};
  d.Trail({ball, ball + Vec2{-u * 0.08f, u * 0.1f}, ball + Vec2{-u * 0.16f, u * 0.2f}}, u * 0.08f, u * 0.01f,
          P::Gold.WithAlpha(0.6f * tint.a), P::Gold.WithAlpha(0));
  // DrawBall divides by kBallPictureScale again, so the disc itself ends up with a radius of 0.065
  // u.
  const float r = u * 0.065f * kBallPictureScale;
  DrawBall(d, ball - Vec2{r, r}, {2 * r, 2 * r}, tint);
}
}  // namespace

void RegisterPictures(eng::Resources& r) {
  r.RegisterPicture(kArenaPicture, DrawArena);
  r.RegisterPicture(kBallPicture, DrawBall);
  r.RegisterPicture(kUfoRedPicture, DrawUfoRed);
  r.RegisterPicture(kUfoBluePicture, DrawUfoBlue);
  r.RegisterPicture(kGoalGlowPicture, DrawGoalGlow);
  r.RegisterPicture(kSkinPicture, DrawSkin);
}

}  // namespace BouncyBallGame
