/*
 * Paints the game's pictures from basic shapes inside whatever rectangle a painter is given.
 * Positions are fractions of that rectangle, taken through PictureBox with y growing upwards, so a
 * picture scales with its node; circles take their radius from the width alone and stay round.
 * Colours are multiplied by the tint, so a tinted or faded picture changes as a whole. Later
 * shapes cover earlier ones, which makes the order of calls the order of layers. Register ties the
 * painters to their picture paths.
 */
#include "games/whackamole/WhackamolePictures.h"

#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "games/whackamole/WhackamoleTuning.h"
#include "util/Palette.h"
#include "util/PictureBox.h"

namespace WhackamoleGame::Pictures {
namespace {
using eng::Color;
using eng::DrawList;
using eng::Vec2;

// The lawn and the earth are this game's own; the sides keep the shared red and blue.
constexpr Color kGrass = Color::Rgb255(96, 178, 88);
constexpr Color kGrassLight = Color::Rgb255(134, 204, 104);
constexpr Color kGrassDark = Color::Rgb255(62, 134, 66);
constexpr Color kEarth = Color::Rgb255(126, 84, 56);
constexpr Color kEarthLight = Color::Rgb255(160, 112, 74);
constexpr Color kPit = Color::Rgb255(40, 24, 20);
constexpr Color kCream = Color::Rgb255(255, 230, 206);
constexpr Color kPink = Color::Rgb255(255, 128, 156);
// A muted violet that is neither side's colour, since one hit picture stands in for both the red
// and the blue mole.
constexpr Color kStunned = Color::Rgb255(154, 142, 168);
constexpr Color kStunnedDeep = Color::Rgb255(108, 98, 128);

using Box = dp::PictureBox;

// Decides the eyes and the mouth only; the body colours are passed to Mole separately.
enum class Face { Awake, Stunned };

// The eyes sit mirrored about the middle, at 0.35 and 0.65 of the width. A stunned face gets
// crosses there and skips the eyeballs.
void Eyes(DrawList& d, const Box& b, Color tint, Face face) {
  const Color ink = dp::Palette::Ink * tint;
  for (float side : {-1.f, 1.f}) {
    const Vec2 c = b(0.5f + side * 0.15f, 0.67f);
    if (face == Face::Stunned) {
      const float r = b.W(0.06f);
      d.Line(c + Vec2{-r, -r}, c + Vec2{r, r}, b.W(0.035f), ink);
      d.Line(c + Vec2{-r, r}, c + Vec2{r, -r}, b.W(0.035f), ink);
      continue;
    }
    d.Circle(c, b.W(0.085f), Color::White() * tint);
    // Minus `side` moves each pupil towards the nose, the left one to the right and the right one
    // to the left; both also drop a little.
    const Vec2 pupil = c + Vec2{-side * b.W(0.015f), -b.W(0.012f)};
    d.Circle(pupil, b.W(0.05f), ink);
    // The glint does not depend on `side`, so it is at the upper right in both eyes, as if lit by
    // one lamp.
    d.Circle(pupil + Vec2{b.W(0.018f), b.W(0.02f)}, b.W(0.016f), Color::White() * tint);
  }
}

void Muzzle(DrawList& d, const Box& b, Color tint, Face face) {
  const Color ink = dp::Palette::Ink.WithAlpha(0.55f) * tint;
  d.Ellipse(b(0.5f, 0.46f), {b.W(0.3f), b.H(0.2f)}, kCream * tint);
  for (float side : {-1.f, 1.f}) {
    d.Circle(b(0.5f + side * 0.24f, 0.47f), b.W(0.05f), kPink.WithAlpha(0.45f) * tint);
    // Two whiskers leave one root on each side and end at 0.548 and 0.468 of the height, so they
    // spread.
    for (float dy : {0.03f, -0.02f})
      d.Line(b(0.5f + side * 0.12f, 0.5f), b(0.5f + side * 0.42f, 0.5f + dy * 1.6f), b.W(0.012f), ink);
  }
  if (face == Face::Stunned) {
    d.Ellipse(b(0.5f, 0.39f), {b.W(0.06f), b.H(0.045f)}, dp::Palette::Ink * tint);
  } else {
    // A rectangle is placed by its lower left corner, not its centre: the teeth span 0.445 to
    // 0.495 and 0.505 to 0.555, leaving an even gap about the middle.
    d.RoundRect(b(0.445f, 0.36f), {b.W(0.05f), b.H(0.075f)}, b.W(0.012f), Color::White() * tint);
    d.RoundRect(b(0.505f, 0.36f), {b.W(0.05f), b.H(0.075f)}, b.W(0.012f), Color::White() * tint);
  }
  d.Ellipse(b(0.5f, 0.53f), {b.W(0.085f), b.H(0.05f)}, kPink * tint);
  d.Ellipse(b(0.48f, 0.545f), {b.W(0.03f), b.H(0.015f)}, Color(1, 1, 1, 0.6f) * tint);
}

void Paws(DrawList& d, const Box& b, Color tint) {
  for (float side : {-1.f, 1.f}) {
    const Vec2 c = b(0.5f + side * 0.22f, 0.1f);
    d.Ellipse(c, {b.W(0.12f), b.H(0.065f)}, kCream * tint);
    for (float k : {-1.f, 0.f, 1.f})
      d.Line(c + Vec2{k * b.W(0.04f), b.H(0.01f)}, c + Vec2{k * b.W(0.045f), b.H(0.055f)}, b.W(0.012f),
             dp::Palette::Ink.WithAlpha(0.4f) * tint);
  }
}

// The body lies over a larger shape in the deep colour, which leaves an outline of 0.04 of the
// width at the sides and 0.03 of the height on top. Both shapes start at the lower edge, so no
// outline runs under the feet. Each corner radius is half its shape's width, which makes the head
// fully round.
void Mole(DrawList& d, Vec2 min, Vec2 size, Color tint, Color body, Color deep, Face face) {
  const Box b{min, size};
  d.RoundRect(b(0.06f, 0), {b.W(0.88f), b.H(0.97f)}, b.W(0.44f), deep * tint);
  d.RoundRect(b(0.1f, 0), {b.W(0.8f), b.H(0.94f)}, b.W(0.4f), body * tint);
  d.Ellipse(b(0.36f, 0.83f), {b.W(0.14f), b.H(0.05f)}, Color(1, 1, 1, 0.28f) * tint);
  Eyes(d, b, tint, face);
  Muzzle(d, b, tint, face);
  Paws(d, b, tint);
}

// Ten corners, 36 degrees apart, alternate between the full radius and 0.45 of it. Corner 0 at 90
// degrees is the tip pointing up, corner 1 at 126 degrees a notch, and so on to five tips.
void Star(DrawList& d, Vec2 c, float r, Color col) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 10; ++i) {
    const float a = eng::kPi / 2 + float(i) * eng::kPi / 5;
    const float rr = i % 2 ? r * 0.45f : r;
    pts.push_back(c + Vec2{std::cos(a) * rr, std::sin(a) * rr});
  }
  d.Polygon(pts, col);
}

void DrawRed(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  Mole(d, min, size, tint, dp::Palette::Red, dp::Palette::RedDeep, Face::Awake);
}

void DrawBlue(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  Mole(d, min, size, tint, dp::Palette::Blue, dp::Palette::BlueDeep, Face::Awake);
}

void DrawHit(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  Mole(d, min, size, tint, kStunned, kStunnedDeep, Face::Stunned);
  const Box b{min, size};
  d.Ellipse(b(0.5f, 0.97f), {b.W(0.42f), b.H(0.05f)}, dp::Palette::Gold.WithAlpha(0.35f) * tint);
  Star(d, b(0.18f, 0.97f), b.W(0.08f), dp::Palette::Gold * tint);
  // Centred at 1.02 of the height, this star reaches outside the given rectangle; clipping to that
  // rectangle would cut it.
  Star(d, b(0.5f, 1.02f), b.W(0.07f), dp::Palette::Gold * tint);
  Star(d, b(0.82f, 0.97f), b.W(0.08f), dp::Palette::Gold * tint);
}

void DrawHoleBack(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  d.Ellipse(b(0.5f, 0.5f), {b.W(0.5f), b.H(0.5f)}, kEarth * tint);
  // The pit is centred slightly high with a vertical radius of 0.36, so it spans 0.16 to 0.88 of
  // the height and the near rim looks thicker than the far one.
  d.Ellipse(b(0.5f, 0.52f), {b.W(0.42f), b.H(0.36f)}, kPit * tint);
  d.Ellipse(b(0.5f, 0.6f), {b.W(0.3f), b.H(0.18f)}, Color(0, 0, 0, 0.35f) * tint);
}

// The near half of the rim, drawn over the mole so it seems to come out of the ground.
void DrawHoleFront(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  const Vec2 c = b(0.5f, 0.5f);
  std::vector<Vec2> band;
  constexpr int kSteps = 24;
  // Angles from 180 to 360 degrees give the lower half. The radii equal those of the earth in
  // DrawHoleBack, so the two line up when both get the same rectangle.
  for (int i = 0; i <= kSteps; ++i) {
    const float a = eng::kPi + eng::kPi * float(i) / kSteps;
    band.push_back(c + Vec2{std::cos(a) * b.W(0.5f), std::sin(a) * b.H(0.5f)});
  }
  // The inner edge is walked back from right to left, so the points close into one band; walked
  // the same way as the outer edge, the outline would cross itself.
  for (int i = kSteps; i >= 0; --i) {
    const float a = eng::kPi + eng::kPi * float(i) / kSteps;
    band.push_back(c + Vec2{std::cos(a) * b.W(0.42f), std::sin(a) * b.H(0.3f)});
  }
  d.Polygon(band, kEarthLight * tint);
  d.Ellipse(b(0.5f, 0.06f), {b.W(0.3f), b.H(0.05f)}, Color(0, 0, 0, 0.18f) * tint);
}

void DrawShadow(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  // The two layers add up: with a white tint the rim is 12% black, the middle 1 - 0.88 * 0.84,
  // about 26%.
  d.Ellipse(b(0.5f, 0.5f), {b.W(0.5f), b.H(0.5f)}, Color(0, 0, 0, 0.12f) * tint);
  d.Ellipse(b(0.5f, 0.5f), {b.W(0.38f), b.H(0.36f)}, Color(0, 0, 0, 0.16f) * tint);
}

void DrawPopUp(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  const float clods[][3] = {{0.12f, 0.3f, 0.05f}, {0.25f, 0.62f, 0.04f}, {0.4f, 0.85f, 0.035f}, {0.6f, 0.88f, 0.04f},
                            {0.76f, 0.6f, 0.045f}, {0.88f, 0.28f, 0.05f}, {0.5f, 0.7f, 0.025f}};
  for (auto& c : clods) d.Circle(b(c[0], c[1]), b.W(c[2]), kEarthLight * tint);
  // Blades lean outwards by a quarter of their distance from the middle: the one at 0.2 ends at
  // 0.125, the one at 0.8 at 0.875.
  for (float x : {0.2f, 0.34f, 0.66f, 0.8f})
    d.Line(b(x, 0.1f), b(x + (x - 0.5f) * 0.25f, 0.4f), b.W(0.014f), kGrassLight * tint);
}

void DrawPopDown(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  const Color dust = Color::Rgb255(236, 222, 196, 0.85f) * tint;
  const float puffs[][3] = {{0.14f, 0.3f, 0.12f}, {0.32f, 0.42f, 0.16f}, {0.52f, 0.46f, 0.18f},
                            {0.72f, 0.4f, 0.15f}, {0.88f, 0.3f, 0.11f}};
  // Neighbouring puffs overlap into one cloud: the second and third are 0.2 of the width apart,
  // with radii of 0.144 and 0.162.
  for (auto& p : puffs) d.Circle(b(p[0], p[1]), b.W(p[2]) * 0.9f, dust);
}

// Only white and the bare tint are used, so one picture serves both sides in the colour that
// WhackamoleGameMg::Ripple sets.
void DrawRipple(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  d.Circle(b(0.5f, 0.5f), b.W(0.38f), Color(1, 1, 1, 0.25f) * tint);
  d.Ring(b(0.5f, 0.5f), b.W(0.42f), b.W(0.09f), tint);
}

void Tufts(DrawList& d, const Box& b, Color tint) {
  // Fixed spots, so the lawn looks the same in every frame.
  const float spots[][2] = {{0.08f, 0.06f}, {0.3f, 0.03f}, {0.62f, 0.05f}, {0.9f, 0.08f}, {0.05f, 0.4f},
                            {0.95f, 0.58f}, {0.1f, 0.94f}, {0.42f, 0.97f}, {0.72f, 0.95f}, {0.93f, 0.92f}};
  for (auto& s : spots) {
    const Vec2 p = b(s[0], s[1]);
    // Both axes are measured in widths, so a tuft keeps its shape on a tall board. The middle
    // blade is 0.028 high, the outer two 0.02.
    for (float k : {-1.f, 0.f, 1.f})
      d.Line(p, p + Vec2{k * b.W(0.012f), b.W(0.028f) - std::abs(k) * b.W(0.008f)}, b.W(0.007f), kGrassDark * tint);
  }
}

// One side's lawn in a frame of that side's colour.
void Lawn(DrawList& d, Vec2 min, Vec2 size, float r, Color frameColour, Color tint) {
  // The inner radius shrinks by the frame's thickness, so both corners share a centre and the
  // frame stays equally thick round the bend.
  const float frame = r * 0.23f;
  d.RoundRect(min, size, r, frameColour * tint);
  d.GradientRect(min + Vec2{frame, frame}, size - Vec2{2 * frame, 2 * frame}, r - frame, kGrass * tint,
                 kGrassLight * tint);
}

// Two lawns, red's below and blue's above, parted along the centre line where the exit
// control sits.
void DrawBoard(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  const float r = b.W(0.07f);
  // The gap is scaled from board units to the drawn size. For a height of 1000 and a scaled gap of
  // 40, each lawn is 480 high and the upper one starts at 520.
  const float gap = size.y * kTuning.LawnGap / kTuning.BoardHeight();
  const Vec2 half{size.x, (size.y - gap) / 2};
  Lawn(d, min, half, r, dp::Palette::RedDeep, tint);
  Lawn(d, min + Vec2{0, half.y + gap}, half, r, dp::Palette::BlueDeep, tint);
  Tufts(d, b, tint);
}

void DrawSkin(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  d.GradientRect(min, size, b.W(0.12f), kGrass * tint, kGrassLight * tint);
  // The mole goes between the two hole pictures, which share one rectangle. Its feet at 0.18 are
  // on the hole's middle, 0.08 + 0.2 / 2, so the front rim covers them.
  DrawHoleBack(d, b(0.14f, 0.08f), {b.W(0.72f), b.H(0.2f)}, tint);
  DrawRed(d, b(0.27f, 0.18f), {b.W(0.46f), b.H(0.56f)}, tint);
  DrawHoleFront(d, b(0.14f, 0.08f), {b.W(0.72f), b.H(0.2f)}, tint);
  // The mallet, raised over the mole.
  const eng::Color wood = Color::Rgb255(196, 140, 84) * tint;
  d.Line(b(0.9f, 0.52f), b(0.62f, 0.8f), b.W(0.06f), wood);
  // The head's middle is (0.62, 0.8), exactly where the handle ends; it is drawn after the handle
  // to cover that end. The shorter, thinner line on top leaves a dark edge.
  d.Line(b(0.52f, 0.7f), b(0.72f, 0.9f), b.W(0.17f), dp::Palette::BlueDeep * tint);
  d.Line(b(0.54f, 0.72f), b(0.7f, 0.88f), b.W(0.11f), dp::Palette::Blue * tint);
  Star(d, b(0.2f, 0.8f), b.W(0.07f), dp::Palette::Gold * tint);
}
}  // namespace

// A new path in the header needs its painter tied here as well.
void Register(eng::Resources& r) {
  r.RegisterPicture(Board, DrawBoard);
  r.RegisterPicture(HoleBack, DrawHoleBack);
  r.RegisterPicture(HoleFront, DrawHoleFront);
  r.RegisterPicture(Shadow, DrawShadow);
  r.RegisterPicture(MoleRed, DrawRed);
  r.RegisterPicture(MoleBlue, DrawBlue);
  r.RegisterPicture(MoleHit, DrawHit);
  r.RegisterPicture(PopUp, DrawPopUp);
  r.RegisterPicture(PopDown, DrawPopDown);
  r.RegisterPicture(Ripple, DrawRipple);
  r.RegisterPicture(Skin, DrawSkin);
}

}  // namespace WhackamoleGame::Pictures
