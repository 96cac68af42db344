/*
 * Draws the duel's pictures from plain shapes: floor, walls, tanks, shells, stones, marks, effects
 * and stick plates. A drawing gets its box as lowest corner and size, with y upwards, and places
 * things mainly by shares of that box, later shapes covering earlier ones. The caller's tint is
 * worked into the colours, so a fade reaches each part. Shared helpers take the side as a flag,
 * thin red and blue versions fix it, and Register ties the drawings to their keys.
 */
#include "games/tank/TankPictures.h"

#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "games/tank/TankTuning.h"
#include "util/Palette.h"
#include "util/PictureBox.h"

namespace TankGame::Pictures {
namespace {
using eng::Color;
using eng::DrawList;
using eng::Vec2;

// The arena's own earth and stone tones; the tanks keep the sides' red and blue.
constexpr Color kSand = Color::Rgb255(214, 190, 146);
constexpr Color kSandLight = Color::Rgb255(226, 205, 164);
constexpr Color kSandDark = Color::Rgb255(190, 164, 120);
constexpr Color kStone = Color::Rgb255(128, 132, 146);
constexpr Color kStoneLight = Color::Rgb255(164, 168, 182);
constexpr Color kStoneDark = Color::Rgb255(86, 90, 106);
constexpr Color kTrack = Color::Rgb255(46, 48, 62);
constexpr Color kTrackLight = Color::Rgb255(86, 90, 108);
constexpr Color kFlash = Color::Rgb255(255, 236, 160);

using Box = dp::PictureBox;

Color Side(bool red) { return red ? dp::Palette::Red : dp::Palette::Blue; }
Color SideDeep(bool red) { return red ? dp::Palette::RedDeep : dp::Palette::BlueDeep; }
Color SideLight(bool red) { return red ? dp::Palette::RedLight : dp::Palette::BlueLight; }

// Paints the mortar first, then rows of stones with gaps of 4 and an inset of 3, odd rows shifted
// by half a brick. A brick of 84 gives rows 42 apart with stones 80 by 38, and the first stone of
// an odd row is cut to 38 wide. brick must stay above 8, or the stones get no height; at 0 the
// loops would not end.
void Bricks(DrawList& d, Vec2 min, Vec2 size, float brick, Color tint) {
  d.RoundRect(min, size, 6, kStoneDark * tint);
  const float rowH = brick * 0.5f;
  int row = 0;
  for (float y = min.y + 3; y + 4 < min.y + size.y; y += rowH, ++row) {
    const float h = std::min(rowH - 4, min.y + size.y - 3 - y);
    for (float x = min.x + 3 - (row % 2 ? brick / 2 : 0); x < min.x + size.x - 3; x += brick) {
      const float x0 = std::max(x, min.x + 3), x1 = std::min(x + brick - 4, min.x + size.x - 3);
      if (x1 - x0 < 4) continue;
      d.RoundRect({x0, y}, {x1 - x0, h}, 4, kStone * tint);
      d.RoundRect({x0 + 3, y + h * 0.55f}, {x1 - x0 - 6, h * 0.3f}, 3, kStoneLight.WithAlpha(0.6f) * tint);
    }
  }
}

void DrawFloor(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  // The same thickness that BuildStones gives its colliders, so the painted walls sit where tanks
  // and shells are stopped.
  const float wall = kTuning.wallThickness;
  d.Rect(min, size, kSand * tint);
  // Tiles in two tones, a soft checker that shows the tanks moving.
  const float tile = 120;
  const Vec2 inner = min + Vec2{wall, wall}, innerSize = size - Vec2{2 * wall, 2 * wall};
  // Whole tiles are rounded up and centred, so the cut tiles match on opposite sides: an inner
  // width of 1000 takes 9 columns, 1080 wide, and starts 40 outside.
  const int cols = int(std::ceil(innerSize.x / tile)), rows = int(std::ceil(innerSize.y / tile));
  const Vec2 origin = b(0.5f, 0.5f) - Vec2{float(cols) * tile, float(rows) * tile} * 0.5f;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      if ((r + c) % 2) continue;
      Vec2 p = origin + Vec2{float(c) * tile, float(r) * tile};
      Vec2 q = p + Vec2{tile, tile};
      p = {std::max(p.x, inner.x), std::max(p.y, inner.y)};
      q = {std::min(q.x, inner.x + innerSize.x), std::min(q.y, inner.y + innerSize.y)};
      if (q.x > p.x && q.y > p.y) d.Rect(p, q - p, kSandLight * tint);
    }
  // Scattered pebbles at fixed spots, so the floor looks the same in every frame.
  const float pebbles[][3] = {{0.18f, 0.12f, 6}, {0.7f, 0.2f, 5}, {0.42f, 0.31f, 7}, {0.85f, 0.42f, 5},
                              {0.12f, 0.55f, 6}, {0.6f, 0.62f, 5}, {0.3f, 0.78f, 7}, {0.8f, 0.86f, 6},
                              {0.5f, 0.93f, 5}, {0.22f, 0.38f, 4}, {0.9f, 0.7f, 4}, {0.36f, 0.05f, 5}};
  for (auto& p : pebbles) d.Circle(b(p[0], p[1]), p[2], kSandDark * tint);
  // The centre line: each side's half, faintly in its colour.
  d.Rect(inner, {innerSize.x, innerSize.y / 2}, dp::Palette::Red.WithAlpha(0.06f) * tint);
  d.Rect(inner + Vec2{0, innerSize.y / 2}, {innerSize.x, innerSize.y / 2}, dp::Palette::Blue.WithAlpha(0.06f) * tint);
  // Dashes of 34 every 60 leave gaps of 26; the 4 taken off is half their height, which centres
  // them on the middle.
  for (float x = inner.x + 20; x < inner.x + innerSize.x - 20; x += 60)
    d.RoundRect({x, b.H(0.5f) + min.y - 4}, {34, 8}, 4, Color(1, 1, 1, 0.55f) * tint);
  // The wall around, with an inner shade where it meets the floor.
  Bricks(d, min, {size.x, wall}, 84, tint);
  Bricks(d, {min.x, min.y + size.y - wall}, {size.x, wall}, 84, tint);
  // The side walls stop short of the corners, which the walls below and above already cover; a
  // see-through tint would show the overlap.
  Bricks(d, {min.x, min.y + wall}, {wall, size.y - 2 * wall}, 84, tint);
  Bricks(d, {min.x + size.x - wall, min.y + wall}, {wall, size.y - 2 * wall}, 84, tint);
  d.Rect(inner, {innerSize.x, 10}, Color(0, 0, 0, 0.14f) * tint);
  d.Rect({inner.x, inner.y + innerSize.y - 10}, {innerSize.x, 10}, Color(0, 0, 0, 0.08f) * tint);
}

// A tank seen from above, facing up: two tracks, the hull between them and the turret.
void Hull(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const Box b{min, size};
  // Each track is 0.26 wide, so the right one starts at 0.74 to end flush with the box.
  for (float x : {0.f, 0.74f}) {
    d.RoundRect(b(x, 0), {b.W(0.26f), b.H(1)}, b.W(0.08f), kTrack * tint);
    for (int i = 1; i < 9; ++i)
      d.Rect(b(x + 0.03f, float(i) / 9 - 0.012f), {b.W(0.2f), b.H(0.03f)}, kTrackLight * tint);
  }
  d.RoundRect(b(0.14f, 0.08f), {b.W(0.72f), b.H(0.82f)}, b.W(0.14f), SideDeep(red) * tint);
  d.RoundRect(b(0.18f, 0.12f), {b.W(0.64f), b.H(0.74f)}, b.W(0.12f), Side(red) * tint);
  d.RoundRect(b(0.24f, 0.7f), {b.W(0.52f), b.H(0.12f)}, b.W(0.05f), SideLight(red).WithAlpha(0.7f) * tint);
  for (float x : {0.28f, 0.64f}) d.Circle(b(x + 0.04f, 0.2f), b.W(0.04f), SideDeep(red) * tint);
  const float turret = b.W(0.26f);
  // BuildTank sets the barrel node at this same barrelPivotY, so the barrel swings about the drawn
  // turret. The offset is in plain units and does not shrink with the box.
  const Vec2 centre = b(0.5f, 0.5f) + Vec2{0, kTuning.barrelPivotY};
  d.Circle(centre, turret + 5, SideDeep(red) * tint);
  d.Circle(centre, turret, SideLight(red) * tint);
  d.Circle(centre + Vec2{-turret * 0.3f, turret * 0.3f}, turret * 0.3f, Color(1, 1, 1, 0.35f) * tint);
  d.Circle(centre, turret * 0.35f, SideDeep(red) * tint);
}

// RegisterPicture is handed a drawing with no side argument, hence one function per side.
void DrawHullRed(DrawList& d, Vec2 min, Vec2 size, Color tint) { Hull(d, min, size, tint, true); }
void DrawHullBlue(DrawList& d, Vec2 min, Vec2 size, Color tint) { Hull(d, min, size, tint, false); }

// The barrel's box runs from the turret centre (bottom) to the muzzle (top).
void Barrel(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const Box b{min, size};
  d.RoundRect(b(0.14f, 0.18f), {b.W(0.72f), b.H(0.76f)}, b.W(0.3f), SideDeep(red) * tint);
  d.RoundRect(b(0.28f, 0.22f), {b.W(0.22f), b.H(0.66f)}, b.W(0.1f), Color(1, 1, 1, 0.3f) * tint);
  // The muzzle band starts at 0.84, over the body's end at 0.94, so no gap shows.
  d.RoundRect(b(0, 0.84f), {b.W(1), b.H(0.16f)}, b.W(0.2f), kTrack * tint);
}

void DrawBarrelRed(DrawList& d, Vec2 min, Vec2 size, Color tint) { Barrel(d, min, size, tint, true); }
void DrawBarrelBlue(DrawList& d, Vec2 min, Vec2 size, Color tint) { Barrel(d, min, size, tint, false); }

// Two see-through layers make a soft edge: the rim of 4 has only 0.1 of black, while the core has
// both, about 0.24 together.
void DrawTankShadow(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  d.RoundRect(min - Vec2{4, 4}, size + Vec2{8, 8}, size.x * 0.2f, Color(0, 0, 0, 0.1f) * tint);
  d.RoundRect(min, size, size.x * 0.16f, Color(0, 0, 0, 0.16f) * tint);
}

void Shell(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const Box b{min, size};
  // The centres climb from 0.5 to 0.6 as the ellipses shrink, so the bright part sits towards the
  // nose.
  d.Ellipse(b(0.5f, 0.5f), {b.W(0.5f), b.H(0.5f)}, SideDeep(red) * tint);
  d.Ellipse(b(0.5f, 0.52f), {b.W(0.36f), b.H(0.4f)}, SideLight(red) * tint);
  d.Ellipse(b(0.5f, 0.6f), {b.W(0.18f), b.H(0.22f)}, Color::White() * tint);
}

void DrawShellRed(DrawList& d, Vec2 min, Vec2 size, Color tint) { Shell(d, min, size, tint, true); }
void DrawShellBlue(DrawList& d, Vec2 min, Vec2 size, Color tint) { Shell(d, min, size, tint, false); }

void DrawShellShadow(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  d.Ellipse(min + size * 0.5f, size * 0.45f, Color(0, 0, 0, 0.2f) * tint);
}

void DrawBoulder(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  std::vector<Vec2> rim;
  const float bumps[] = {1, 0.93f, 0.98f, 0.9f, 1, 0.95f, 0.91f, 0.99f, 0.94f, 0.97f};
  // Forty rim points run over ten bumps, four to each, blended into the next. Point 5 lies a
  // quarter of the way from 0.93 to 0.98, at 0.9425; the last bump leads back to the first, so the
  // outline closes without a step.
  for (int i = 0; i < 40; ++i) {
    const float a = 2 * eng::kPi * float(i) / 40;
    const float k = eng::Lerp(bumps[(i / 4) % 10], bumps[(i / 4 + 1) % 10], float(i % 4) / 4);
    // No bump exceeds 1, so the rim stays within half the width, the radius of the boulder's
    // collider.
    rim.push_back(b(0.5f, 0.5f) + Vec2{std::cos(a), std::sin(a)} * (b.W(0.5f) * k));
  }
  d.Ellipse(b(0.56f, 0.42f), {b.W(0.5f), b.H(0.48f)}, Color(0, 0, 0, 0.18f) * tint);
  d.Polygon(rim, kStoneDark * tint);
  d.Circle(b(0.46f, 0.54f), b.W(0.4f), kStone * tint);
  d.Circle(b(0.38f, 0.63f), b.W(0.2f), kStoneLight * tint);
  d.Circle(b(0.66f, 0.34f), b.W(0.07f), kStoneDark.WithAlpha(0.7f) * tint);
  d.Circle(b(0.3f, 0.36f), b.W(0.05f), kStoneDark.WithAlpha(0.6f) * tint);
}

void DrawSlab(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  d.RoundRect(min + Vec2{6, -6}, size, 14, Color(0, 0, 0, 0.18f) * tint);
  Bricks(d, min, size, size.x / 2, tint);
}

void DrawFootPrint(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  const Color mark = Color(0.36f, 0.27f, 0.16f, 0.38f) * tint;
  // The strips stand at the hull's track positions, so marks of the hull's width line up with its
  // tracks.
  for (float x : {0.f, 0.74f})
    for (int i = 0; i < 3; ++i) d.RoundRect(b(x + 0.02f, float(i) * 0.34f), {b.W(0.22f), b.H(0.24f)}, 3, mark);
}

void DrawPop(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  const Vec2 c = b(0.5f, 0.5f);
  std::vector<Vec2> star;
  // Sixteen corners 22.5 degrees apart, far and near by turns, make a star of eight points.
  for (int i = 0; i < 16; ++i) {
    const float a = float(i) * eng::kPi / 8;
    const float r = b.W(i % 2 ? 0.26f : 0.5f);
    star.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
  }
  d.Polygon(star, dp::Palette::Gold * tint);
  d.Circle(c, b.W(0.28f), kFlash * tint);
  d.Circle(c, b.W(0.14f), Color::White() * tint);
}

// Stick plates in the image's colour (the side's): a dark disc, a ring, and the stick's sign.
void Plate(DrawList& d, const Box& b, Color tint) {
  // The disc and the thin ring take only the tint's alpha and stay black and white; the thick ring
  // alone carries the side's colour.
  d.Circle(b(0.5f, 0.5f), b.W(0.5f), Color(0, 0, 0, 0.22f * tint.a));
  d.Ring(b(0.5f, 0.5f), b.W(0.46f), b.W(0.03f), tint.WithAlpha(0.9f * tint.a));
  d.Ring(b(0.5f, 0.5f), b.W(0.4f), b.W(0.01f), Color(1, 1, 1, 0.35f * tint.a));
}

void DrawMovePlate(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  Plate(d, b, tint);
  const Color arrow(1, 1, 1, 0.8f * tint.a);
  for (int i = 0; i < 4; ++i) {
    const float a = float(i) * eng::kPi / 2;
    // side is dir turned a quarter left, so one triangle serves all four ways: for i = 0 the tip
    // is at 0.45 right of the centre and the base at 0.38, 0.06 to either side.
    const Vec2 dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
    const Vec2 tip = b(0.5f, 0.5f) + dir * b.W(0.45f);
    d.Polygon({tip, tip - dir * b.W(0.07f) + side * b.W(0.06f), tip - dir * b.W(0.07f) - side * b.W(0.06f)}, arrow);
  }
}

void DrawPathPlate(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  Plate(d, b, tint);
  const Color mark(1, 1, 1, 0.8f * tint.a);
  const Vec2 c = b(0.5f, 0.5f);
  for (int i = 0; i < 4; ++i) {
    const Vec2 dir = Vec2::FromAngle(float(i) * eng::kPi / 2);
    d.Line(c + dir * b.W(0.36f), c + dir * b.W(0.47f), b.W(0.025f), mark);
  }
  d.Ring(c, b.W(0.3f), b.W(0.012f), Color(1, 1, 1, 0.3f * tint.a));
}

void DrawSkin(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  const float r = b.W(0.14f);
  d.RoundRect(min, size, r, dp::Palette::Blue * tint);
  // Red covers the lower half of the blue plate and r more, so that its upper corners only start
  // to round at the middle.
  d.RoundRect(min, {size.x, size.y * 0.5f + r}, r, dp::Palette::Red * tint);
  d.Rect(b(0, 0.5f), {size.x, b.H(0.04f)}, dp::Palette::Red * tint);
  d.RoundRect(b(0.12f, 0.08f), {b.W(0.76f), b.H(0.84f)}, b.W(0.06f), kStoneDark * tint);
  d.RoundRect(b(0.16f, 0.12f), {b.W(0.68f), b.H(0.76f)}, b.W(0.04f), kSand * tint);
  DrawBoulder(d, b(0.41f, 0.41f), {b.W(0.18f), b.H(0.18f)}, tint);
  const Vec2 tank{b.W(0.2f), b.H(0.22f)};
  Hull(d, b(0.2f, 0.15f), tank, tint, true);
  Barrel(d, b(0.2f, 0.15f) + Vec2{tank.x * 0.5f - b.W(0.025f), tank.y * 0.52f}, {b.W(0.05f), b.H(0.17f)}, tint, true);
  Hull(d, b(0.6f, 0.63f), tank, tint, false);
  Barrel(d, b(0.6f, 0.63f) + Vec2{tank.x * 0.5f - b.W(0.025f), tank.y * 0.52f}, {b.W(0.05f), b.H(0.17f)}, tint, false);
  // The red barrel ends at 0.15 + 0.22 * 0.52 + 0.17, about 0.434, so the shell's streak starts
  // just past the muzzle and runs up into the pop.
  d.Line(b(0.3f, 0.44f), b(0.3f, 0.66f), b.W(0.025f), dp::Palette::RedLight.WithAlpha(0.85f * tint.a));
  DrawPop(d, b(0.23f, 0.62f), {b.W(0.14f), b.H(0.14f)}, tint);
}
}  // namespace

// Nothing is drawn here; the header's keys are only tied to the functions that draw them.
void Register(eng::Resources& r) {
  r.RegisterPicture(Floor, DrawFloor);
  r.RegisterPicture(HullRed, DrawHullRed);
  r.RegisterPicture(HullBlue, DrawHullBlue);
  r.RegisterPicture(BarrelRed, DrawBarrelRed);
  r.RegisterPicture(BarrelBlue, DrawBarrelBlue);
  r.RegisterPicture(TankShadow, DrawTankShadow);
  r.RegisterPicture(ShellRed, DrawShellRed);
  r.RegisterPicture(ShellBlue, DrawShellBlue);
  r.RegisterPicture(ShellShadow, DrawShellShadow);
  r.RegisterPicture(Boulder, DrawBoulder);
  r.RegisterPicture(Slab, DrawSlab);
  r.RegisterPicture(FootPrint, DrawFootPrint);
  r.RegisterPicture(Pop, DrawPop);
  r.RegisterPicture(MovePlate, DrawMovePlate);
  r.RegisterPicture(PathPlate, DrawPathPlate);
  r.RegisterPicture(Skin, DrawSkin);
}

}  // namespace TankGame::Pictures
