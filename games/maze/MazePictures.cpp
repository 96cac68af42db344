/*
 * Draws the maze game's pictures from plain shapes and registers each one under its key. A drawing
 * function gets the rectangle to fill and the image's colour. Most place their parts as fractions
 * of that rectangle, so they scale with it, and multiply their colours by the tint, so a tinted or
 * faded image changes as a whole. Later shapes cover earlier ones, which makes the order of the
 * calls part of each picture. The y axis points up.
 */
#include "games/maze/MazePictures.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "util/Palette.h"
#include "util/PictureBox.h"
#include "util/Sides.h"

namespace MazeGame::Pictures {
namespace {
using eng::Color;
using eng::DrawList;
using eng::Vec2;
using Box = dp::PictureBox;

// Ice and snow: the maze's own cool whites; the penguins keep the sides' red and blue.
constexpr Color kIce = Color::Rgb255(206, 232, 246);
constexpr Color kIceLight = Color::Rgb255(228, 244, 252);
constexpr Color kIceLine = Color::Rgb255(176, 212, 234);
constexpr Color kSnow = Color::Rgb255(250, 252, 255);
constexpr Color kSnowShade = Color::Rgb255(168, 196, 222);
constexpr Color kSnowDeep = Color::Rgb255(112, 142, 178);
constexpr Color kSteel = Color::Rgb255(150, 160, 178);
constexpr Color kSteelLight = Color::Rgb255(222, 228, 238);
constexpr Color kSteelDark = Color::Rgb255(70, 78, 98);
constexpr Color kBeak = Color::Rgb255(255, 160, 40);
constexpr Color kWhite = Color::Rgb255(252, 252, 250);

void DrawFloor(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  d.GradientRect(min, size, 18, kIce * tint, kIceLight * tint);
  // Faint cracks and glints at fixed spots, so the ice looks the same in every frame.
  const float cracks[][4] = {{0.1f, 0.12f, 0.24f, 0.16f}, {0.62f, 0.3f, 0.8f, 0.26f}, {0.3f, 0.52f, 0.44f, 0.58f},
                             {0.72f, 0.7f, 0.9f, 0.76f}, {0.14f, 0.84f, 0.3f, 0.8f}, {0.5f, 0.06f, 0.6f, 0.1f}};
  // Each row holds the start and end of a crack as fractions of the floor. A thinner, fainter spur
  // leaves the end, up and to the right.
  for (auto& c : cracks) {
    d.Line(b(c[0], c[1]), b(c[2], c[3]), 3, kIceLine.WithAlpha(0.8f) * tint);
    d.Line(b(c[2], c[3]), b(c[2] + 0.03f, c[3] + 0.03f), 2, kIceLine.WithAlpha(0.6f) * tint);
  }
  const float glints[][3] = {{0.2f, 0.3f, 5}, {0.76f, 0.14f, 4}, {0.46f, 0.4f, 6}, {0.86f, 0.5f, 4},
                             {0.1f, 0.62f, 5}, {0.58f, 0.66f, 4}, {0.36f, 0.9f, 6}, {0.82f, 0.92f, 5}};
  // The third number is a radius used as it stands, so glints keep their size on a larger floor
  // while their places spread out.
  for (auto& g : glints) d.Circle(b(g[0], g[1]), g[2], Color(1, 1, 1, 0.7f) * tint);
}

// A wall of packed snow: a shaded block with a bright top.
void DrawWall(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  // Half the shorter side rounds the ends fully, whichever way the wall runs.
  const float r = std::min(size.x, size.y) * 0.5f;
  d.RoundRect(min + Vec2{0, -4}, size, r, kSnowDeep.WithAlpha(0.55f) * tint);
  d.RoundRect(min, size, r, kSnowShade * tint);
  // Taking the inset off the radius too keeps the bright top evenly inside the shade. A wall 20
  // thick has an outer radius of 10 and an inset of 3.6; the top is then 12.8 thick with a radius
  // of 6.4, again exactly half.
  const float inset = std::min(size.x, size.y) * 0.18f;
  d.RoundRect(min + Vec2{inset, inset}, size - Vec2{inset * 2, inset * 2}, r - inset, kSnow * tint);
}

void DrawTrapBase(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  d.RoundRect(min, size, b.W(0.14f), kSteelDark * tint);
  // The lighter plate starts 0.06 in and is 0.88 wide, which leaves an even dark rim of 0.06 all
  // round.
  d.RoundRect(b(0.06f, 0.06f), {b.W(0.88f), b.H(0.88f)}, b.W(0.1f), kSteel * tint);
  // The holes sit at 0.22, 0.5 and 0.78 both ways. DrawSpikes uses the same spacing, so the two
  // have to change together or the spikes will miss their holes.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) d.Circle(b(0.22f + 0.28f * float(i), 0.22f + 0.28f * float(j)), b.W(0.07f), kSteelDark * tint);
  // Hazard corners, so a sunk trap still reads as one.
  for (Vec2 c : {b(0.1f, 0.1f), b(0.9f, 0.1f), b(0.1f, 0.9f), b(0.9f, 0.9f)}) d.Circle(c, b.W(0.05f), dp::Palette::Gold * tint);
}

// Nine steel cones seen from above: a bright tip over a dark foot.
void DrawSpikes(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const Vec2 c = b(0.22f + 0.28f * float(i), 0.22f + 0.28f * float(j));
      const float r = b.W(0.12f);
      // The shadow goes down first, shifted right and down, and the cone then covers most of it.
      d.Circle(c + Vec2{2, -3}, r, Color(0, 0, 0, 0.25f) * tint);
      d.Polygon({c + Vec2{-r, -r * 0.6f}, c + Vec2{r, -r * 0.6f}, c + Vec2{0, r * 1.1f}}, kSteelDark * tint);
      // The light face shares its top point with the dark cone but has a narrower foot, so dark
      // steel shows on both sides of it.
      d.Polygon({c + Vec2{-r * 0.35f, -r * 0.3f}, c + Vec2{r * 0.5f, -r * 0.4f}, c + Vec2{0, r * 1.1f}}, kSteelLight * tint);
      d.Circle(c + Vec2{0, r * 0.8f}, r * 0.16f, kWhite * tint);
    }
}

// A striped bar with round caps, in the shared gold and ink.
void DrawBar(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  // As with the walls, half the thickness gives round caps; here it also marks where the stripes
  // may begin and end.
  const float r = std::min(size.x, size.y) * 0.5f;
  d.RoundRect(min + Vec2{0, -4}, size, r, Color(0, 0, 0, 0.25f) * tint);
  d.RoundRect(min, size, r, dp::Palette::Ink * tint);
  // A square counts as wide.
  const bool wide = size.x >= size.y;
  const float length = wide ? size.x : size.y;
  const float stripe = std::min(size.x, size.y) * 1.2f;
  // Each stripe fills half a step, and one that would reach into the far cap is left out. A bar
  // 200 by 40 has caps of 20, steps of 48 and stripes 24 long, at 20, 68 and 116; the next would
  // end at 188, beyond the limit of 180. The thickness must be above zero, since the step comes
  // from it.
  for (float s = r; s + stripe * 0.5f < length - r; s += stripe) {
    // Stripes stay 4 units clear of both long sides, hence the 8 taken off their size below, so an
    // ink edge remains.
    const Vec2 at = wide ? Vec2{min.x + s, min.y + 4} : Vec2{min.x + 4, min.y + s};
    const Vec2 sz = wide ? Vec2{stripe * 0.5f, size.y - 8} : Vec2{size.x - 8, stripe * 0.5f};
    d.RoundRect(at, sz, 3, dp::Palette::Gold * tint);
  }
}

// The goal: a golden ring around a fish on an ice hole.
void DrawDestination(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  const Vec2 c = b(0.5f, 0.5f);
  d.Circle(c, b.W(0.5f), dp::Palette::Gold.WithAlpha(0.35f) * tint);
  d.Circle(c, b.W(0.42f), Color::Rgb255(40, 96, 150) * tint);
  // The lighter water is raised by 0.04, which leaves a broader dark edge at the bottom and gives
  // the hole depth.
  d.Circle(c + Vec2{0, b.H(0.04f)}, b.W(0.36f), Color::Rgb255(60, 130, 190) * tint);
  d.Ring(c, b.W(0.44f), b.W(0.06f), dp::Palette::Gold * tint);
  // A fish swimming to the right.
  d.Ellipse(c + Vec2{-b.W(0.03f), 0}, {b.W(0.2f), b.H(0.11f)}, Color::Rgb255(255, 214, 96) * tint);
  // The tail's point lies inside the body's right end, so the two join without a gap.
  d.Polygon({c + Vec2{b.W(0.12f), 0}, c + Vec2{b.W(0.28f), b.H(0.1f)}, c + Vec2{b.W(0.28f), -b.H(0.1f)}},
            Color::Rgb255(255, 184, 60) * tint);
  // The eye sits in the left part of the body, opposite the tail.
  d.Circle(c + Vec2{-b.W(0.13f), b.H(0.025f)}, b.W(0.025f), dp::Palette::Ink * tint);
}

// A penguin seen from above, facing up: dark back in the side's colour, white belly, beak.
void Penguin(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  // Flippers and feet come first so that the body hides their inner ends. The body is three
  // ellipses of shrinking size, each leaving a rim of the one beneath.
  const Box b{min, size};
  const Color back = dp::Sides::Deep(red), coat = dp::Sides::Colour(red);
  d.Ellipse(b(0.18f, 0.46f), {b.W(0.1f), b.H(0.2f)}, back * tint);  // flippers
  d.Ellipse(b(0.82f, 0.46f), {b.W(0.1f), b.H(0.2f)}, back * tint);
  d.Ellipse(b(0.36f, 0.12f), {b.W(0.1f), b.H(0.07f)}, kBeak * tint);  // feet
  d.Ellipse(b(0.64f, 0.12f), {b.W(0.1f), b.H(0.07f)}, kBeak * tint);
  d.Ellipse(b(0.5f, 0.48f), {b.W(0.34f), b.H(0.38f)}, back * tint);
  d.Ellipse(b(0.5f, 0.46f), {b.W(0.3f), b.H(0.34f)}, coat * tint);
  d.Ellipse(b(0.5f, 0.5f), {b.W(0.2f), b.H(0.25f)}, kWhite * tint);
  // Drawn after the body, which it overlaps, so the head stays whole.
  d.Circle(b(0.5f, 0.72f), b.W(0.21f), coat * tint);  // head
  d.Ellipse(b(0.5f, 0.7f), {b.W(0.15f), b.H(0.12f)}, kWhite * tint);
  d.Circle(b(0.42f, 0.76f), b.W(0.04f), dp::Palette::Ink * tint);
  d.Circle(b(0.58f, 0.76f), b.W(0.04f), dp::Palette::Ink * tint);
  // The glints sit slightly right of and above the middle of both eyes, as if lit from one side.
  d.Circle(b(0.43f, 0.775f), b.W(0.015f), kWhite * tint);
  d.Circle(b(0.59f, 0.775f), b.W(0.015f), kWhite * tint);
  // The beak ends at 0.97, close to the top edge, so an unrotated penguin faces up.
  d.Polygon({b(0.44f, 0.86f), b(0.56f, 0.86f), b(0.5f, 0.97f)}, kBeak * tint);
}
// A registered drawing function has no parameter for the side, so each side gets its own thin
// wrapper.
void DrawPenguinRed(DrawList& d, Vec2 min, Vec2 size, Color tint) { Penguin(d, min, size, tint, true); }
void DrawPenguinBlue(DrawList& d, Vec2 min, Vec2 size, Color tint) { Penguin(d, min, size, tint, false); }

void DrawPenguinShadow(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  // The colour is a dark blue with low opacity, and the 0.42 leaves a margin inside the image.
  d.Ellipse(min + size * 0.5f, size * 0.42f, Color(0.1f, 0.2f, 0.35f, 0.22f) * tint);
}

// A stick's resting place: a ring with four arrow heads, in the image's colour.
void DrawPad(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  const Vec2 c = b(0.5f, 0.5f);
  // Here the tint is the colour itself. WithAlpha sets a new opacity, so each value is multiplied
  // by the tint's own to let the pad fade with its image.
  d.Circle(c, b.W(0.48f), tint.WithAlpha(0.18f * tint.a));
  d.Ring(c, b.W(0.46f), b.W(0.03f), tint.WithAlpha(0.6f * tint.a));
  d.Circle(c, b.W(0.2f), tint.WithAlpha(0.45f * tint.a));
  for (int i = 0; i < 4; ++i) {
    // The directions are quarter turns from 0, and side is the direction turned by 90 degrees. For
    // the first arrow dir is (1, 0) and side (0, 1): its tip lies 0.42 to the right of the centre
    // and its foot at 0.32, 0.07 to either side.
    const Vec2 dir = Vec2::FromAngle(float(i) * eng::kPi / 2), side{-dir.y, dir.x};
    const Vec2 tip = c + dir * b.W(0.42f), foot = c + dir * b.W(0.32f);
    d.Polygon({tip, foot + side * b.W(0.07f), foot - side * b.W(0.07f)}, Color(1, 1, 1, 0.8f * tint.a));
  }
}

void DrawSkin(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  const float r = b.W(0.14f);
  d.RoundRect(min, size, r, dp::Palette::Blue * tint);
  d.RoundRect(min, {size.x, size.y * 0.5f + r}, r, dp::Palette::Red * tint);
  d.Rect(b(0, 0.5f), {size.x, b.H(0.04f)}, dp::Palette::Red * tint);
  // The ice covers the middle, so the red and blue remain visible only as a border a tenth wide.
  d.RoundRect(b(0.1f, 0.1f), {b.W(0.8f), b.H(0.8f)}, b.W(0.06f), kIce * tint);
  const float t = b.W(0.05f);
  // Each row is a wall from its first point to its second, in fractions of the picture. The first
  // four trace the edge of the ice, the others stand inside it.
  const float walls[][4] = {{0.1f, 0.1f, 0.9f, 0.1f}, {0.1f, 0.9f, 0.9f, 0.9f}, {0.1f, 0.1f, 0.1f, 0.9f},
                            {0.9f, 0.1f, 0.9f, 0.9f}, {0.3f, 0.1f, 0.3f, 0.7f}, {0.5f, 0.3f, 0.5f, 0.9f},
                            {0.7f, 0.1f, 0.7f, 0.7f}, {0.3f, 0.7f, 0.5f, 0.7f}};
  for (auto& w : walls) d.Line(b(w[0], w[1]), b(w[2], w[3]), t, kSnowShade * tint);
  // The full-size drawings are reused in small boxes, which works because their parts are all
  // measured from the box. They come after the walls so that no wall crosses them.
  DrawDestination(d, b(0.74f, 0.14f), {b.W(0.14f), b.H(0.14f)}, tint);
  Penguin(d, b(0.1f, 0.62f), {b.W(0.22f), b.H(0.22f)}, tint, true);
  Penguin(d, b(0.5f, 0.12f), {b.W(0.22f), b.H(0.22f)}, tint, false);
}
}  // namespace

// Ties the keys to the drawing functions. A new picture needs a function with the same four
// parameters and a line here.
void Register(eng::Resources& r) {
  r.RegisterPicture(Floor, DrawFloor);
  r.RegisterPicture(Wall, DrawWall);
  r.RegisterPicture(TrapBase, DrawTrapBase);
  r.RegisterPicture(Spikes, DrawSpikes);
  r.RegisterPicture(Bar, DrawBar);
  r.RegisterPicture(Destination, DrawDestination);
  r.RegisterPicture(PenguinRed, DrawPenguinRed);
  r.RegisterPicture(PenguinBlue, DrawPenguinBlue);
  r.RegisterPicture(PenguinShadow, DrawPenguinShadow);
  r.RegisterPicture(Pad, DrawPad);
  r.RegisterPicture(Skin, DrawSkin);
}

}  // namespace MazeGame::Pictures
