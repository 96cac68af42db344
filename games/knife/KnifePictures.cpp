/*
 * Draws the game's pictures from plain shapes and registers the drawing functions under the paths
 * in the header. Shapes are placed by fractions of the picture's box, with y = 1 at the top, so a
 * picture scales with the size it is asked for. The knives share one routine and differ in grip
 * colours, while the icons share one outline. Colours are multiplied by the caller's tint, which
 * lets a picture be faded or coloured as a whole. The skin reuses the knife and stake drawings in
 * a smaller layout.
 */
#include "games/knife/KnifePictures.h"

#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/PictureBox.h"

namespace KnifeGame::Pictures {
namespace {
using eng::Color;
using eng::DrawList;
using eng::Vec2;

// Steel, wood and brass are this game's own; the sides keep the shared red and blue.
constexpr Color kSteel = Color::Rgb255(226, 232, 240);
constexpr Color kSteelDark = Color::Rgb255(168, 180, 196);
constexpr Color kSteelEdge = Color::Rgb255(120, 132, 152);
constexpr Color kBrass = Color::Rgb255(236, 184, 72);
constexpr Color kBrassDark = Color::Rgb255(178, 126, 40);
constexpr Color kGrip = Color::Rgb255(92, 96, 116);
constexpr Color kGripDeep = Color::Rgb255(58, 60, 78);
constexpr Color kWood = Color::Rgb255(214, 160, 98);
constexpr Color kWoodLight = Color::Rgb255(234, 190, 128);
constexpr Color kWoodRing = Color::Rgb255(176, 118, 66);
constexpr Color kBark = Color::Rgb255(110, 66, 38);
constexpr Color kRim = Color::Rgb255(150, 160, 178);

using Box = dp::PictureBox;

// The parts of a knife that vary: grip is the fill, and gripDeep is both its darker border and the
// wrapping. Blade and brass are the same for all three knives.
struct KnifeColours {
  Color grip, gripDeep;
};

// A dagger pointing up: a bevelled blade with a fuller, a brass guard, a wrapped grip and a
// pommel.
void Knife(DrawList& d, const Box& b, KnifeColours k, Color tint) {
  d.Polygon({b(0.5f, 1), b(0.74f, 0.88f), b(0.72f, 0.6f), b(0.28f, 0.6f), b(0.26f, 0.88f)}, kSteel * tint);
  // Covers the right half of the blade again in darker steel, so the line at x = 0.5 reads as the
  // ridge between two bevels. The outline is drawn later to run over both halves.
  d.Polygon({b(0.5f, 1), b(0.74f, 0.88f), b(0.72f, 0.6f), b(0.5f, 0.6f)}, kSteelDark * tint);
  d.Line(b(0.5f, 0.63f), b(0.5f, 0.9f), b.W(0.06f), Color(1, 1, 1, 0.7f) * tint);
  d.Polyline({b(0.5f, 1), b(0.74f, 0.88f), b(0.72f, 0.6f), b(0.28f, 0.6f), b(0.26f, 0.88f)}, b.W(0.025f),
             kSteelEdge * tint, true);
  d.RoundRect(b(0.06f, 0.545f), {b.W(0.88f), b.H(0.065f)}, b.H(0.03f), kBrassDark * tint);
  d.RoundRect(b(0.08f, 0.56f), {b.W(0.84f), b.H(0.045f)}, b.H(0.02f), kBrass * tint);
  // The grip's border runs from 0.1 to 0.555 of the height, a little past the guard's lower edge
  // at 0.545, so no gap opens between the two.
  d.RoundRect(b(0.31f, 0.1f), {b.W(0.38f), b.H(0.455f)}, b.W(0.16f), k.gripDeep * tint);
  d.RoundRect(b(0.34f, 0.11f), {b.W(0.28f), b.H(0.435f)}, b.W(0.13f), k.grip * tint);
  // The wraps rise by 0.03 from left to right; the top one ends at 0.53, still below the guard.
  for (float y : {0.2f, 0.3f, 0.4f, 0.5f})
    d.Line(b(0.33f, y), b(0.67f, y + 0.03f), b.W(0.05f), k.gripDeep.WithAlpha(0.8f) * tint);
  d.Circle(b(0.5f, 0.085f), b.W(0.21f), kBrassDark * tint);
  d.Circle(b(0.5f, 0.09f), b.W(0.15f), kBrass * tint);
  d.Circle(b(0.46f, 0.1f), b.W(0.05f), Color(1, 1, 1, 0.6f) * tint);
}

// This function and its two siblings fix the colours, leaving the four-parameter form that
// Register passes on and that radial in DrawSkin takes as a pointer.
void DrawKnifeRed(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  Knife(d, {min, size}, {dp::Palette::Red, dp::Palette::RedDeep}, tint);
}
void DrawKnifeBlue(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  Knife(d, {min, size}, {dp::Palette::Blue, dp::Palette::BlueDeep}, tint);
}
void DrawKnifeFix(DrawList& d, Vec2 min, Vec2 size, Color tint) { Knife(d, {min, size}, {kGrip, kGripDeep}, tint); }

// Icons: the same outline, filled flat so they read at a small size.
std::vector<Vec2> Silhouette(const Box& b) {
  // Sixteen points, clockwise from the tip. The left side mirrors the right about x = 0.5 (0.78
  // against 0.22, 0.96 against 0.04), so a point moved on one side needs its partner moved too.
  return {b(0.5f, 1), b(0.78f, 0.86f), b(0.76f, 0.6f), b(0.96f, 0.6f), b(0.96f, 0.53f), b(0.68f, 0.53f),
          b(0.68f, 0.14f), b(0.8f, 0.07f), b(0.5f, 0),     b(0.2f, 0.07f),  b(0.32f, 0.14f), b(0.32f, 0.53f),
          b(0.04f, 0.53f), b(0.04f, 0.6f), b(0.24f, 0.6f), b(0.22f, 0.86f)};
}

void Icon(DrawList& d, Vec2 min, Vec2 size, Color body, Color deep, Color tint) {
  const Box b{min, size};
  // The shadow is the same outline lowered by 3% of the height. It goes first so that the icon
  // covers all but its lower edge.
  d.Polygon(Silhouette({min + Vec2{0, -b.H(0.03f)}, size}), Color(0, 0, 0, 0.25f) * tint);
  d.Polygon(Silhouette(b), deep * tint);
  // The outline is drawn again in a smaller box, from 0.12 to 0.88 across and 0.04 to 0.97 up.
  // What stays visible of the full-size shape beneath is the border, so deep is the border colour
  // even where callers pass a pale one.
  d.Polygon(Silhouette({b(0.12f, 0.04f), {b.W(0.76f), b.H(0.93f)}}), body * tint);
  d.Line(b(0.5f, 0.64f), b(0.5f, 0.9f), b.W(0.09f), Color(1, 1, 1, 0.55f) * tint);
}

void DrawIconRed(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  Icon(d, min, size, dp::Palette::RedLight, dp::Palette::Paper, tint);
}
void DrawIconBlue(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  Icon(d, min, size, dp::Palette::BlueLight, dp::Palette::Paper, tint);
}
void DrawIconYes(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  Icon(d, min, size, dp::Palette::Gold, Color::Rgb255(255, 246, 214), tint);
}
// A bounced knife: a dim outline broken by a crack.
void DrawIconNo(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  d.Polygon(Silhouette(b), Color(0, 0, 0, 0.3f) * tint);
  d.Polyline(Silhouette(b), b.W(0.07f), Color(1, 1, 1, 0.35f) * tint, true);
  // The crack starts left of the blade at 0.8 of the height and ends right of the grip at 0.45, so
  // it crosses the outline on both sides.
  d.Polyline({b(0.2f, 0.8f), b(0.55f, 0.68f), b(0.4f, 0.6f), b(0.8f, 0.45f)}, b.W(0.09f), Color(1, 1, 1, 0.6f) * tint);
}

// The end of a log, bound by a steel hoop: growth rings, a few cracks and the hoop's bolts, so
// its turning shows.
void DrawStake(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  const Vec2 c = b(0.5f, 0.5f);
  // The radius comes from the width alone, so the box has to be square for the log to fill it;
  // BuildStake gives it one.
  const float r = b.W(0.5f);
  d.Circle(c, r, kBark * tint);
  d.Circle(c, r * 0.9f, kWood * tint);
  d.Circle(c + Vec2{-r * 0.12f, r * 0.14f}, r * 0.62f, kWoodLight.WithAlpha(0.45f) * tint);
  for (float f : {0.18f, 0.34f, 0.5f, 0.66f, 0.8f}) d.Ring(c, r * f, r * 0.022f, kWoodRing.WithAlpha(0.55f) * tint);
  // Each row is an angle in radians, then the start and end of the crack as fractions of r. The
  // middle point is pushed 0.03 r sideways to bend the line: the first crack runs from 0.52 to
  // 0.78 and bends at 0.65.
  const float cracks[][3] = {{0.3f, 0.52f, 0.78f}, {2.2f, 0.45f, 0.72f}, {4.1f, 0.58f, 0.84f}};
  for (auto& k : cracks) {
    const Vec2 dir = Vec2::FromAngle(k[0]);
    const Vec2 side{-dir.y, dir.x};
    d.Polyline({c + dir * (r * k[1]), c + dir * (r * (k[1] + k[2]) / 2) + side * (r * 0.03f), c + dir * (r * k[2])},
               r * 0.025f, kBark.WithAlpha(0.7f) * tint);
  }
  d.Circle(c, r * 0.07f, kBark.WithAlpha(0.8f) * tint);
  d.Ring(c, r * 0.93f, r * 0.07f, kRim * tint);
  d.Ring(c, r * 0.955f, r * 0.015f, Color(1, 1, 1, 0.5f) * tint);
  for (int i = 0; i < 8; ++i) {
    // Eight bolts, 45 degrees apart, set on the hoop's own radius of 0.93 r.
    const Vec2 at = c + Vec2::FromAngle(float(i) * eng::kPi / 4 + 0.39f) * (r * 0.93f);
    d.Circle(at, r * 0.035f, kSteelEdge * tint);
    d.Circle(at + Vec2{-r * 0.008f, r * 0.008f}, r * 0.015f, Color(1, 1, 1, 0.7f) * tint);
  }
}

// A soft glow behind the stake, lifting it off the split backdrop.
void DrawHalo(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  // The discs shrink by a tenth of the full radius each time, from 1 down to 0.6, and overlap. The
  // outermost band gets one faint layer and the middle all five, which makes the soft falloff.
  for (int i = 0; i < 5; ++i)
    d.Circle(b(0.5f, 0.5f), b.W(0.5f) * (1 - 0.1f * float(i)), Color(1, 1, 1, 0.045f) * tint);
  d.Ring(b(0.5f, 0.5f), b.W(0.47f), b.W(0.01f), Color(1, 1, 1, 0.25f) * tint);
}

void DrawSkin(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  dp::GameChrome::DrawEmblemTile(d, min, size, tint);
  // Three knives stuck round the stake: red's from below, blue's from above, a preset one.
  const Vec2 knife{b.W(0.22f), b.H(0.3f)};
  auto radial = [&](float degrees, void (*draw)(DrawList&, Vec2, Vec2, Color)) {
    // Read from the right: move the box's centre to the origin, turn, move back, then apply the
    // transform already in force. Without that last factor the knives would ignore where the skin
    // itself is placed.
    d.PushTransform(d.transform() * eng::Affine::Trs(b(0.5f, 0.5f), degrees, {1, 1}) *
                    eng::Affine::Trs(b(0.5f, 0.5f) * -1.f, 0, {1, 1}));
    // The unturned knife stands at the bottom middle with its point at 0.3 of the height. The
    // stake's lower rim is at 0.25, so the point lies inside it and is hidden by the stake, which
    // must therefore be drawn last.
    draw(d, b(0.39f, 0.0f), knife, tint);
    d.PopTransform();
  };
  radial(-18, DrawKnifeRed);
  radial(180, DrawKnifeBlue);
  radial(105, DrawKnifeFix);
  DrawStake(d, b(0.25f, 0.25f), {b.W(0.5f), b.H(0.5f)}, tint);
}
}  // namespace

void Register(eng::Resources& r) {
  r.RegisterPicture(KnifeRed, DrawKnifeRed);
  r.RegisterPicture(KnifeBlue, DrawKnifeBlue);
  r.RegisterPicture(KnifeFix, DrawKnifeFix);
  r.RegisterPicture(IconRed, DrawIconRed);
  r.RegisterPicture(IconBlue, DrawIconBlue);
  r.RegisterPicture(IconYes, DrawIconYes);
  r.RegisterPicture(IconNo, DrawIconNo);
  r.RegisterPicture(Stake, DrawStake);
  r.RegisterPicture(Halo, DrawHalo);
  r.RegisterPicture(Skin, DrawSkin);
}

}  // namespace KnifeGame::Pictures
