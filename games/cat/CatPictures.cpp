/*
 * Draws the cat game's pictures from plain shapes and registers them by name. The shared painters
 * Cat, FushHead, FushBody and FushTail take the side as a parameter, and thin wrappers fix that
 * choice to give the signature a registered picture needs. Shapes are placed as fractions of the
 * box they are given, with y running upwards, and later shapes cover earlier ones, so the order of
 * the calls matters. Colours are multiplied by the tint, which lets the caller recolour or fade a
 * whole picture.
 */
#include "games/cat/CatPictures.h"

#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "util/Palette.h"
#include "util/PictureBox.h"
#include "util/Sides.h"

namespace CatGame::Pictures {
namespace {
using eng::Color;
using eng::DrawList;
using eng::Vec2;
using Box = dp::PictureBox;

// The river is this game's own; cats and fish keep the sides' red and blue.
constexpr Color kWater = Color::Rgb255(214, 240, 250);
constexpr Color kWaterDeep = Color::Rgb255(160, 214, 238);
constexpr Color kFur = Color::Rgb255(255, 236, 214);
constexpr Color kPink = Color::Rgb255(255, 140, 160);
constexpr Color kMouth = Color::Rgb255(90, 30, 48);

// A cat seen from above, looking up the river: its body below, its head and muzzle above,
// with the mouth at the top edge of the head.
void Cat(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red, bool open) {
  // Turns fractions of the box into points, with (0, 0) at the bottom left. Radii and line widths
  // of round parts use the width alone, so they stay round when the box is not square.
  const Box b{min, size};
  const Color coat = dp::Sides::Colour(red) * tint, deep = dp::Sides::Deep(red) * tint;
  const Color ink = dp::Palette::Ink * tint;
  // The shadow, tail and body come first because the head has to lie over them.
  d.Ellipse(b(0.5f, 0.2f), {b.W(0.3f), b.H(0.2f)}, Color(0, 0, 0, 0.15f) * tint);
  d.Line(b(0.68f, 0.12f), b(0.9f, 0.06f), b.W(0.06f), deep);
  d.Circle(b(0.9f, 0.06f), b.W(0.035f), deep);
  d.Ellipse(b(0.5f, 0.26f), {b.W(0.28f), b.H(0.22f)}, coat);
  d.Ellipse(b(0.5f, 0.22f), {b.W(0.14f), b.H(0.12f)}, kFur * tint);
  // Mirrors the ears and paws about the middle: an offset of 0.34 puts the outer ear tips at 0.16
  // and 0.84 of the width.
  for (float side : {-1.f, 1.f}) {
    d.Polygon({b(0.5f + side * 0.1f, 0.72f), b(0.5f + side * 0.34f, 0.84f), b(0.5f + side * 0.27f, 0.56f)}, deep);
    d.Polygon({b(0.5f + side * 0.15f, 0.7f), b(0.5f + side * 0.29f, 0.77f), b(0.5f + side * 0.25f, 0.62f)}, kPink * tint);
    d.Ellipse(b(0.5f + side * 0.28f, 0.44f), {b.W(0.07f), b.H(0.06f)}, kFur * tint);
  }
  // Painted after the ears, so that it hides their inner corners.
  d.Circle(b(0.5f, 0.6f), b.W(0.25f), coat);
  d.Ellipse(b(0.5f, 0.76f), {b.W(0.15f), b.H(0.09f)}, kFur * tint);
  for (float side : {-1.f, 1.f}) {
    const Vec2 eye = b(0.5f + side * 0.11f, 0.63f);
    d.Ellipse(eye, {b.W(0.05f), b.H(0.055f)}, Color::White() * tint);
    // The pupil sits a little above the centre of the white, which turns the gaze up the river.
    d.Ellipse(eye + Vec2{0, b.H(0.012f)}, {b.W(0.028f), b.H(0.04f)}, ink);
    // Two whiskers a side start at one point and fan out, ending at heights 0.72 and 0.8.
    for (float dy : {-0.02f, 0.02f})
      d.Line(b(0.5f + side * 0.14f, 0.74f), b(0.5f + side * 0.4f, 0.76f + dy * 2), b.W(0.01f), ink.WithAlpha(0.5f));
  }
  d.Polygon({b(0.47f, 0.72f), b(0.53f, 0.72f), b(0.5f, 0.69f)}, kPink * tint);
  if (open) {
    d.Ellipse(b(0.5f, 0.84f), {b.W(0.13f), b.H(0.1f)}, kMouth * tint);
    d.Ellipse(b(0.5f, 0.8f), {b.W(0.07f), b.H(0.04f)}, kPink * tint);
    // Fangs hang from 0.92 down to their tips at 0.88, drawn last so that they show against the
    // dark mouth.
    for (float side : {-1.f, 1.f})
      d.Polygon({b(0.5f + side * 0.07f, 0.92f), b(0.5f + side * 0.04f, 0.92f), b(0.5f + side * 0.055f, 0.88f)},
                Color::White() * tint);
  } else {
    // The two strokes meet at 0.78 and rise to 0.8 at the corners, which makes the closed mouth
    // smile.
    d.Line(b(0.44f, 0.8f), b(0.5f, 0.78f), b.W(0.015f), ink);
    d.Line(b(0.5f, 0.78f), b(0.56f, 0.8f), b.W(0.015f), ink);
  }
}

void DrawHeadRed(DrawList& d, Vec2 m, Vec2 s, Color t) { Cat(d, m, s, t, true, false); }
void DrawHeadBlue(DrawList& d, Vec2 m, Vec2 s, Color t) { Cat(d, m, s, t, false, false); }
void DrawHeadRedOpen(DrawList& d, Vec2 m, Vec2 s, Color t) { Cat(d, m, s, t, true, true); }
void DrawHeadBlueOpen(DrawList& d, Vec2 m, Vec2 s, Color t) { Cat(d, m, s, t, false, true); }

// A fish falls head first: its head is the bottom part, pointing down.
void FushHead(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const Box b{min, size};
  // The nose is the point at the bottom middle, and the top edge spans the full width so that it
  // joins the body without a step.
  d.Polygon({b(0, 1), b(1, 1), b(0.78f, 0.3f), b(0.5f, 0), b(0.22f, 0.3f)}, dp::Sides::Deep(red) * tint);
  // A smaller copy inside the first leaves a darker rim around the head.
  d.Polygon({b(0.1f, 1), b(0.9f, 1), b(0.72f, 0.36f), b(0.5f, 0.1f), b(0.28f, 0.36f)}, dp::Sides::Colour(red) * tint);
  d.Circle(b(0.32f, 0.62f), b.W(0.11f), Color::White() * tint);
  // Set lower than the white, so the fish looks the way it falls.
  d.Circle(b(0.32f, 0.6f), b.W(0.06f), dp::Palette::Ink * tint);
}

void FushBody(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const Box b{min, size};
  d.Rect(min, size, dp::Sides::Deep(red) * tint);
  // Covers the middle 80 percent of the width, leaving a dark stripe of a tenth on both edges.
  d.GradientRect(b(0.1f, 0), {b.W(0.8f), size.y}, 0, dp::Sides::Colour(red) * tint, dp::Sides::Light(red) * tint);
  d.Rect(b(0.42f, 0), {b.W(0.16f), size.y}, Color(1, 1, 1, 0.22f) * tint);
  const float step = b.W(0.5f);
  // Scale rows are spaced by the width, not the height, so a bitten body shows fewer rows instead
  // of squashed ones. At width 100 the step is 50: a height of 200 stops before 175 and gets rows
  // at 50, 100 and 150, while a height of 120 gets one.
  for (float y = step; y < size.y - step * 0.5f; y += step)
    d.Arc({min.x + size.x * 0.5f, min.y + y}, b.W(0.3f), b.W(0.06f), eng::kPi * 1.15f, eng::kPi * 1.85f,
          dp::Sides::Deep(red).WithAlpha(0.45f) * tint);
}

void FushTail(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const Box b{min, size};
  // The fin tips reach 5 percent beyond the box on both sides, and the point at 0.66 cuts the
  // notch between them.
  d.Polygon({b(0.3f, 0), b(0.7f, 0), b(1.05f, 1), b(0.5f, 0.66f), b(-0.05f, 1)}, dp::Sides::Deep(red) * tint);
  d.Polygon({b(0.36f, 0.08f), b(0.64f, 0.08f), b(0.92f, 0.86f), b(0.5f, 0.56f), b(0.08f, 0.86f)},
            dp::Sides::Light(red) * tint);
}

void DrawFushHeadRed(DrawList& d, Vec2 m, Vec2 s, Color t) { FushHead(d, m, s, t, true); }
void DrawFushBodyRed(DrawList& d, Vec2 m, Vec2 s, Color t) { FushBody(d, m, s, t, true); }
void DrawFushTailRed(DrawList& d, Vec2 m, Vec2 s, Color t) { FushTail(d, m, s, t, true); }
void DrawFushHeadBlue(DrawList& d, Vec2 m, Vec2 s, Color t) { FushHead(d, m, s, t, false); }
void DrawFushBodyBlue(DrawList& d, Vec2 m, Vec2 s, Color t) { FushBody(d, m, s, t, false); }
void DrawFushTailBlue(DrawList& d, Vec2 m, Vec2 s, Color t) { FushTail(d, m, s, t, false); }

void DrawRiver(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  // The pale bank goes under the water and is 3 percent wider on both sides, so it shows as a
  // border.
  d.RoundRect(b(-0.03f, 0), {b.W(1.06f), size.y}, b.W(0.08f), Color(1, 1, 1, 0.5f) * tint);
  d.GradientRect(min, size, b.W(0.06f), kWaterDeep * tint, kWater * tint);
  for (int i = 0; i < 9; ++i) {
    // Nine glints run from 0.06 to 0.94 of the height, switching between right and left so that
    // they do not line up in a column.
    const float y = size.y * (0.06f + 0.11f * float(i));
    const float x = i % 2 ? 0.22f : 0.62f;
    d.Line(b(x, 0) + Vec2{0, y}, b(x + 0.16f, 0) + Vec2{0, y}, b.W(0.025f), Color(1, 1, 1, 0.7f) * tint);
  }
}

void DrawClock(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  d.RoundRect(min, size, size.y * 0.5f, dp::Palette::Paper * tint);
  // The dial is measured from the height and sits in the left end, so a wider plate leaves it
  // round and in place.
  const Vec2 c = min + Vec2{size.y * 0.5f, size.y * 0.5f};
  d.Ring(c, size.y * 0.28f, size.y * 0.07f, dp::Palette::Ink * tint);
  d.Line(c, c + Vec2{0, size.y * 0.18f}, size.y * 0.06f, dp::Palette::Ink * tint);
  d.Line(c, c + Vec2{size.y * 0.12f, 0}, size.y * 0.06f, dp::Palette::Ink * tint);
}

void DrawSkin(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  d.RoundRect(min, size, b.W(0.14f), kWater * tint);
  // The three parts are stacked edge to edge: head from 0.54 to 0.62, body up to 0.82, tail up to
  // 0.92. Changing one height means moving its neighbours.
  FushTail(d, b(0.43f, 0.82f), {b.W(0.14f), b.H(0.1f)}, tint, false);
  FushBody(d, b(0.43f, 0.62f), {b.W(0.14f), b.H(0.2f)}, tint, false);
  FushHead(d, b(0.43f, 0.54f), {b.W(0.14f), b.H(0.08f)}, tint, false);
  // Comes last, so the open mouth lies over the fish. A red cat with a blue fish puts both sides'
  // colours in the picture.
  Cat(d, b(0.14f, 0.02f), {b.W(0.72f), b.H(0.6f)}, tint, true, true);
}

}  // namespace

// The draw functions share one signature, so a swapped pair would still compile and show the wrong
// side or mouth; check name against function when adding one.
void Register(eng::Resources& r) {
  r.RegisterPicture(kSkin, DrawSkin);
  r.RegisterPicture(kHeadRed, DrawHeadRed);
  r.RegisterPicture(kHeadBlue, DrawHeadBlue);
  r.RegisterPicture(kHeadRedOpen, DrawHeadRedOpen);
  r.RegisterPicture(kHeadBlueOpen, DrawHeadBlueOpen);
  r.RegisterPicture(kFushHeadRed, DrawFushHeadRed);
  r.RegisterPicture(kFushBodyRed, DrawFushBodyRed);
  r.RegisterPicture(kFushTailRed, DrawFushTailRed);
  r.RegisterPicture(kFushHeadBlue, DrawFushHeadBlue);
  r.RegisterPicture(kFushBodyBlue, DrawFushBodyBlue);
  r.RegisterPicture(kFushTailBlue, DrawFushTailBlue);
  r.RegisterPicture(kRiver, DrawRiver);
  r.RegisterPicture(kClock, DrawClock);
}

}  // namespace CatGame::Pictures
