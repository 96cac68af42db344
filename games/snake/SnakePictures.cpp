/*
 * Draws the duel's pictures from plain shapes, with no image files. Each drawing function receives
 * a rectangle and a tint, and most place their shapes through a PictureBox, which turns fractions
 * of the rectangle into points and lengths, so a picture scales with its node. Shapes are painted
 * in order, later ones over earlier ones, and y grows upwards. Head and Body serve both the game
 * pieces and the small scene on the skin.
 */
#include "games/snake/SnakePictures.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "util/Palette.h"
#include "util/PictureBox.h"
#include "util/Sides.h"

namespace SnakeGame::Pictures {
namespace {
using eng::Color;
using eng::DrawList;
using eng::Vec2;
using Box = dp::PictureBox;

// A dark meadow at night, warmer on red's half and cooler on blue's, so both snakes' colours
// stand out on either half.
constexpr Color kMeadowRed = Color::Rgb255(58, 40, 58);
constexpr Color kMeadowMid = Color::Rgb255(34, 44, 66);
constexpr Color kMeadowBlue = Color::Rgb255(26, 44, 86);
constexpr Color kLeaf = Color::Rgb255(255, 255, 255);
constexpr Color kWhite = Color::Rgb255(252, 252, 250);
constexpr Color kTongue = Color::Rgb255(255, 96, 140);
constexpr Color kSpark = Color::Rgb255(255, 236, 150);

void DrawField(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  // Both gradients meet in kMeadowMid at half height, so the two halves join without a seam.
  d.GradientRect(min, {size.x, size.y / 2}, 0, kMeadowRed * tint, kMeadowMid * tint);
  d.GradientRect(b(0, 0.5f), {size.x, size.y / 2}, 0, kMeadowMid * tint, kMeadowBlue * tint);
  // Dots mark the middle line every 64 units from x = 24. A field 1080 wide gets 17 of them, the
  // last at 1048.
  for (float x = 24; x < size.x; x += 64) d.Circle(b(0, 0.5f) + Vec2{x, 0}, 5, Color(1, 1, 1, 0.3f) * tint);
  // Clover leaves on a loose grid, the same in every frame.
  const float step = 150;
  for (int row = 0; float(row) * step < size.y; ++row)
    for (int col = 0; float(col) * step < size.x; ++col) {
      // The shift depends only on row and column, so it looks irregular but never flickers. It
      // stays within 40 of the cell's centre at 75, and a clover reaches 14 further, so each keeps
      // between 21 and 129 of its 150-unit cell and cannot touch a neighbour.
      const float jx = std::sin(float(row * 7 + col * 3)) * 40, jy = std::cos(float(row * 5 + col * 11)) * 40;
      const Vec2 c = min + Vec2{float(col) * step + 75 + jx, float(row) * step + 75 + jy};
      // Three leaves 2.1 radians apart, about 120 degrees, make a clover; adding row + col turns
      // each clover differently.
      for (int k = 0; k < 3; ++k)
        d.Circle(c + Vec2::FromAngle(float(k) * 2.1f + float(row + col)) * 7, 7, kLeaf.WithAlpha(0.06f) * tint);
    }
}

// A head seen from above, facing up: eyes near the front and a forked tongue.
void Head(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const Box b{min, size};
  // The tongue goes first so that the head covers its root: it starts at 0.86, while the head's
  // rim reaches 0.48 + 0.42 = 0.90.
  d.Line(b(0.5f, 0.86f), b(0.5f, 0.98f), b.W(0.05f), kTongue * tint);
  d.Line(b(0.5f, 0.96f), b(0.42f, 1.0f), b.W(0.035f), kTongue * tint);
  d.Line(b(0.5f, 0.96f), b(0.58f, 1.0f), b.W(0.035f), kTongue * tint);
  d.Ellipse(b(0.5f, 0.48f), {b.W(0.44f), b.H(0.42f)}, dp::Sides::Deep(red) * tint);
  d.Ellipse(b(0.5f, 0.5f), {b.W(0.38f), b.H(0.37f)}, dp::Sides::Colour(red) * tint);
  d.Ellipse(b(0.5f, 0.58f), {b.W(0.2f), b.H(0.16f)}, dp::Sides::Light(red).WithAlpha(0.7f) * tint);
  for (float x : {0.33f, 0.67f}) {
    // White, pupil and glint are stacked in that order. The pupil sits 0.02 further forward than
    // the white, so the eyes look the way the head faces, and both glints shift to the same side
    // as if from one light.
    d.Circle(b(x, 0.68f), b.W(0.12f), kWhite * tint);
    d.Circle(b(x, 0.7f), b.W(0.065f), dp::Palette::Ink * tint);
    d.Circle(b(x + 0.02f, 0.73f), b.W(0.025f), kWhite * tint);
  }
}
// Pictures are registered as functions without a side argument, so each side has a thin wrapper
// that fixes it.
void DrawHeadRed(DrawList& d, Vec2 min, Vec2 size, Color tint) { Head(d, min, size, tint, true); }
void DrawHeadBlue(DrawList& d, Vec2 min, Vec2 size, Color tint) { Head(d, min, size, tint, false); }

// A round scale of the body: a dark rim, the side's colour and a soft highlight.
void Body(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const Box b{min, size};
  // The rim is what the smaller circle leaves uncovered: 0.5 - 0.42 = 0.08 of the width, or 4
  // units on a part 50 wide.
  d.Circle(b(0.5f, 0.5f), b.W(0.5f), dp::Sides::Deep(red) * tint);
  d.Circle(b(0.5f, 0.5f), b.W(0.42f), dp::Sides::Colour(red) * tint);
  d.Circle(b(0.42f, 0.6f), b.W(0.16f), dp::Sides::Light(red).WithAlpha(0.8f) * tint);
  d.Circle(b(0.5f, 0.5f), b.W(0.08f), dp::Sides::Deep(red).WithAlpha(0.5f) * tint);
}
void DrawBodyRed(DrawList& d, Vec2 min, Vec2 size, Color tint) { Body(d, min, size, tint, true); }
void DrawBodyBlue(DrawList& d, Vec2 min, Vec2 size, Color tint) { Body(d, min, size, tint, false); }

void DrawSpawnRing(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  // The tint multiplies both rings, so they fade together: at a tint alpha of 0.5 the inner ring's
  // 0.6 becomes 0.3.
  d.Ring(b(0.5f, 0.5f), b.W(0.44f), b.W(0.06f), kWhite * tint);
  d.Ring(b(0.5f, 0.5f), b.W(0.3f), b.W(0.03f), Color(1, 1, 1, 0.6f) * tint);
}

// A star-shaped flash where a head crashed.
void DrawCrash(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  const Vec2 c = b(0.5f, 0.5f);
  std::vector<Vec2> star;
  // Sixteen corners, pi / 8 apart, go once round; even ones lie at 0.48 and odd ones at 0.2, which
  // gives eight spikes. The added 0.2 radians tilts the star off the axes.
  for (int i = 0; i < 16; ++i) {
    const float r = b.W(i % 2 ? 0.2f : 0.48f);
    star.push_back(c + Vec2::FromAngle(float(i) * eng::kPi / 8 + 0.2f) * r);
  }
  d.Polygon(star, kSpark * tint);
  d.Circle(c, b.W(0.18f), kWhite * tint);
  for (int i = 0; i < 6; ++i) {
    const Vec2 dir = Vec2::FromAngle(float(i) * eng::kPi / 3);
    d.Circle(c + dir * b.W(0.36f), b.W(0.035f), kWhite * tint);
  }
}

// Where a thumb rests: a ring and a little snake that winds round it, in the image's colour.
void DrawStickHint(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  const Vec2 c = b(0.5f, 0.5f);
  // WithAlpha replaces the alpha instead of scaling it, so tint.a is multiplied back in; without
  // it the hint would ignore the image's own fade.
  d.Circle(c, b.W(0.48f), tint.WithAlpha(0.16f * tint.a));
  d.Ring(c, b.W(0.46f), b.W(0.025f), tint.WithAlpha(0.55f * tint.a));
  d.Arc(c, b.W(0.3f), b.W(0.09f), 0.4f, 4.6f, Color(1, 1, 1, 0.75f * tint.a));
  // The little snake's head sits at 4.6 radians on the same 0.3 radius, exactly where the arc of
  // its body ends.
  d.Circle(c + Vec2::FromAngle(4.6f) * b.W(0.3f), b.W(0.075f), kWhite.WithAlpha(tint.a));
  d.Circle(c, b.W(0.12f), tint.WithAlpha(0.5f * tint.a));
}

void DrawSkin(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  const float r = b.W(0.14f);
  d.RoundRect(min, size, r, dp::Palette::Blue * tint);
  d.RoundRect(min, {size.x, size.y * 0.5f + r}, r, dp::Palette::Red * tint);
  d.Rect(b(0, 0.5f), {size.x, b.H(0.04f)}, dp::Palette::Red * tint);
  // The panel covers 0.1 to 0.9 each way, leaving the side colours as a frame.
  d.RoundRect(b(0.1f, 0.1f), {b.W(0.8f), b.H(0.8f)}, b.W(0.06f), kMeadowMid * tint);
  const float s = b.W(0.1f);
  // Part centres run from tail to head, with the head last at index 4. Blue's path is red's turned
  // half a circle: x becomes 1 - x and y becomes 1.02 - y, so (0.22, 0.22) gives (0.78, 0.8).
  const float red[][2] = {{0.22f, 0.22f}, {0.3f, 0.24f}, {0.38f, 0.28f}, {0.44f, 0.35f}, {0.48f, 0.43f}};
  const float blue[][2] = {{0.78f, 0.8f}, {0.7f, 0.78f}, {0.62f, 0.74f}, {0.56f, 0.67f}, {0.52f, 0.59f}};
  for (int i = 0; i < 4; ++i) {
    // The table holds centres but Body wants the lower corner, so half the part's size is taken
    // off: 0.22 with a size of 0.1 starts at 0.17.
    Body(d, b(red[i][0], red[i][1]) - Vec2{s, s} * 0.5f, {s, s}, tint, true);
    Body(d, b(blue[i][0], blue[i][1]) - Vec2{s, s} * 0.5f, {s, s}, tint, false);
  }
  const float h = s * 1.3f;
  // Heads are 1.3 times a segment's size and come after the loop, so they lie over their necks.
  Head(d, b(red[4][0], red[4][1]) - Vec2{h, h} * 0.5f, {h, h}, tint, true);
  Head(d, b(blue[4][0], blue[4][1]) - Vec2{h, h} * 0.5f, {h, h}, tint, false);
}
}  // namespace

void Register(eng::Resources& r) {
  r.RegisterPicture(Field, DrawField);
  r.RegisterPicture(HeadRed, DrawHeadRed);
  r.RegisterPicture(HeadBlue, DrawHeadBlue);
  r.RegisterPicture(BodyRed, DrawBodyRed);
  r.RegisterPicture(BodyBlue, DrawBodyBlue);
  r.RegisterPicture(SpawnRing, DrawSpawnRing);
  r.RegisterPicture(Crash, DrawCrash);
  r.RegisterPicture(StickHint, DrawStickHint);
  r.RegisterPicture(Skin, DrawSkin);
}

}  // namespace SnakeGame::Pictures
