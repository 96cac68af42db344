#include "games/bullfight/BullArt.h"

#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "games/bullfight/BullfightTuning.h"
#include "util/Palette.h"

namespace BullFightGame::BullArt {
namespace {
using eng::Color;
using eng::DrawList;
using eng::Vec2;

/// A bull's colours: hide, head, snout, and the side's blanket.
struct Look {
  Color hide, head, snout, blanket, blanketDeep;
};
constexpr Look kRedLook{Color::Rgb255(124, 66, 48), Color::Rgb255(92, 46, 34), Color::Rgb255(214, 160, 146),
                        dp::Palette::Red, dp::Palette::RedDeep};
constexpr Look kBlueLook{Color::Rgb255(66, 70, 96), Color::Rgb255(46, 48, 70), Color::Rgb255(176, 168, 184),
                         dp::Palette::Blue, dp::Palette::BlueDeep};
constexpr Color kHorn = Color::Rgb255(238, 226, 196);
constexpr Color kHornTip = Color::Rgb255(255, 252, 242);
constexpr Color kHoof = Color::Rgb255(38, 30, 30);
constexpr Color kSand = Color::Rgb255(236, 204, 150);
constexpr Color kSandDeep = Color::Rgb255(206, 168, 112);
constexpr Color kRopeTan = Color::Rgb255(214, 176, 110);
constexpr Color kRopeDeep = Color::Rgb255(150, 110, 58);

/// Maps unit coordinates of a box (u across, v along, v = 1 at the head) to the box, turned
/// half a turn when the bull faces down.
struct Box {
  Vec2 min, size;
  bool down = false;
  Vec2 P(float u, float v) const {
    if (down) u = 1 - u, v = 1 - v;
    return min + Vec2{u * size.x, v * size.y};
  }
  Vec2 R(float ru, float rv) const { return {ru * size.x, rv * size.y}; }
};

void DrawHorn(DrawList& d, const Box& b, float side, Color tint) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= 8; ++i) {
    float t = float(i) / 8;
    // Out to the side, then sweeping forward to a point.
    float u = 0.5f + side * (0.13f + 0.30f * std::sin(t * 1.9f));
    float v = 0.82f + 0.17f * t * t;
    pts.push_back(b.P(u, v));
  }
  d.Trail(pts, b.size.x * 0.085f, b.size.x * 0.02f, kHorn * tint, kHornTip * tint);
}

void DrawBull(DrawList& d, const Box& b, const Look& look, Color tint) {
  const float w = b.size.x;
  d.Ellipse(b.P(0.5f, 0.44f) + Vec2{0, -w * 0.03f}, b.R(0.47f, 0.43f), Color(0, 0, 0, 0.22f * tint.a));
  // Rump, barrel and the heavy shoulders of a fighting bull.
  d.Ellipse(b.P(0.5f, 0.22f), b.R(0.33f, 0.17f), look.hide * tint);
  d.Ellipse(b.P(0.5f, 0.42f), b.R(0.39f, 0.27f), look.hide * tint);
  d.Ellipse(b.P(0.5f, 0.60f), b.R(0.45f, 0.17f), look.hide * tint);
  d.Ellipse(b.P(0.5f, 0.50f), b.R(0.12f, 0.30f), Color(1, 1, 1, 0.08f * tint.a));  // light along the spine
  // The side's blanket with a gold trim.
  d.RoundRect(b.P(0.5f, 0.40f) - b.R(0.27f, 0.17f), b.R(0.54f, 0.34f), w * 0.08f, dp::Palette::Gold * tint);
  d.RoundRect(b.P(0.5f, 0.40f) - b.R(0.24f, 0.155f), b.R(0.48f, 0.31f), w * 0.07f, look.blanket * tint);
  d.Circle(b.P(0.5f, 0.40f), w * 0.07f, look.blanketDeep * tint);
  d.Circle(b.P(0.5f, 0.40f), w * 0.04f, dp::Palette::Gold * tint);
  // Head, ears, horns, snout.
  d.Ellipse(b.P(0.30f, 0.78f), b.R(0.08f, 0.04f), look.head * tint);
  d.Ellipse(b.P(0.70f, 0.78f), b.R(0.08f, 0.04f), look.head * tint);
  DrawHorn(d, b, -1, tint);
  DrawHorn(d, b, 1, tint);
  d.Ellipse(b.P(0.5f, 0.81f), b.R(0.19f, 0.12f), look.head * tint);
  d.Ellipse(b.P(0.5f, 0.90f), b.R(0.14f, 0.065f), look.snout * tint);
  d.Circle(b.P(0.44f, 0.905f), w * 0.022f, kHoof * tint);
  d.Circle(b.P(0.56f, 0.905f), w * 0.022f, kHoof * tint);
  d.Ring(b.P(0.5f, 0.87f), w * 0.04f, w * 0.015f, dp::Palette::Gold * tint);
  // Fierce eyes under heavy brows.
  for (float side : {-1.f, 1.f}) {
    Vec2 eye = b.P(0.5f + side * 0.12f, 0.82f);
    d.Circle(eye, w * 0.032f, Color::White() * tint);
    d.Circle(eye + (b.P(0.5f, 0.86f) - b.P(0.5f, 0.82f)) * 0.3f, w * 0.017f, kHoof * tint);
    d.Line(b.P(0.5f + side * 0.17f, 0.845f), b.P(0.5f + side * 0.07f, 0.825f), w * 0.022f, look.hide * tint);
  }
}

const Look& LookFor(bool red) { return red ? kRedLook : kBlueLook; }

void DrawBody(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) { DrawBull(d, {min, size}, LookFor(red), tint); }

void DrawHoof(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const Vec2 c = min + size * 0.5f;
  d.Ellipse(c, size * 0.42f, LookFor(red).hide * tint);
  d.Ellipse(c + Vec2{0, size.y * 0.16f}, {size.x * 0.3f, size.y * 0.2f}, kHoof * tint);
  d.Line(c + Vec2{0, size.y * 0.05f}, c + Vec2{0, size.y * 0.34f}, size.x * 0.05f, LookFor(red).hide * tint);
}

void DrawTail(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  // Hangs from the top of its box (its pivot) down to a tuft.
  const Vec2 top = min + Vec2{size.x * 0.5f, size.y};
  const Vec2 end = min + Vec2{size.x * 0.5f, size.y * 0.25f};
  d.Line(top, end, size.x * 0.18f, LookFor(red).head * tint);
  d.Ellipse(min + Vec2{size.x * 0.5f, size.y * 0.18f}, {size.x * 0.28f, size.y * 0.16f}, kHoof * tint);
}

void DrawTrack(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const float r = size.x * 0.5f;
  d.RoundRect(min + Vec2{0, -16}, size, r, Color(0, 0, 0, 0.22f * tint.a));
  d.RoundRect(min, size, r, kSandDeep * tint);
  d.RoundRect(min + Vec2{14, 14}, size - Vec2{28, 28}, r - 14, kSand * tint);
  // Hoof-marked sand: a fixed scatter so the track never flickers.
  uint32_t seed = 0x9e3779b9u;
  auto next = [&seed] { seed = seed * 1664525u + 1013904223u; return float(seed >> 8) / float(1 << 24); };
  for (int i = 0; i < 70; ++i) {
    Vec2 p = min + Vec2{size.x * (0.15f + 0.7f * next()), size.y * (0.06f + 0.88f * next())};
    d.Ellipse(p, {6 + 8 * next(), 4 + 5 * next()}, kSandDeep.WithAlpha(0.45f * tint.a));
  }
  // The two gates: the pair crossing blue's (top) gate wins the bout for red, and red's for blue.
  const float mid = min.y + size.y * 0.5f;
  const float gate = kTuning.winDist;
  for (int side = -1; side <= 1; side += 2) {
    const float y = mid + float(side) * gate;
    const Color deep = side > 0 ? dp::Palette::BlueDeep : dp::Palette::RedDeep;
    const Color light = side > 0 ? dp::Palette::Blue : dp::Palette::Red;
    // The end zone beyond the gate: the track's own rounded end, cut straight at the gate.
    d.PushClip({min.x, side > 0 ? y : min.y}, {size.x, side > 0 ? min.y + size.y - y : y - min.y});
    d.RoundRect(min + Vec2{14, 14}, size - Vec2{28, 28}, r - 14, light.WithAlpha(0.2f * tint.a));
    d.PopClip();
    const int stripes = 8;
    const float sw = (size.x - 40) / float(stripes);
    for (int k = 0; k < stripes; ++k)
      d.Rect({min.x + 20 + sw * float(k), y - 12}, {sw, 24}, (k % 2 ? Color::White() : deep) * tint);
  }
  d.Rect({min.x + 30, mid - 4}, {size.x - 60, 8}, Color(1, 1, 1, 0.7f * tint.a));
}

void DrawRope(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const float x = min.x + size.x * 0.5f, w = size.x;
  d.Line({x, min.y + w}, {x, min.y + size.y - w}, w * 0.62f, kRopeDeep * tint);
  d.Line({x, min.y + w}, {x, min.y + size.y - w}, w * 0.5f, kRopeTan * tint);
  // The twist of the strands.
  for (float y = min.y + w; y < min.y + size.y - w - w * 0.5f; y += w * 0.55f)
    d.Line({x - w * 0.2f, y}, {x + w * 0.2f, y + w * 0.3f}, w * 0.09f, kRopeDeep.WithAlpha(0.8f * tint.a));
  // A wooden stake at each end.
  for (float y : {min.y + w * 0.5f, min.y + size.y - w * 0.5f}) {
    d.Circle({x, y}, w * 0.55f, kRopeDeep * tint);
    d.Circle({x, y}, w * 0.38f, Color::Rgb255(120, 82, 44) * tint);
  }
}

void DrawStar(DrawList& d, Vec2 c, float outer, float inner, int points, float turn, Color col) {
  std::vector<Vec2> pts;
  for (int i = 0; i < points * 2; ++i) {
    float a = turn + eng::kPi * float(i) / float(points);
    pts.push_back(c + Vec2::FromAngle(a) * (i % 2 ? inner : outer));
  }
  d.Polygon(pts, col);
}

void DrawFlash(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  const float r = size.x * 0.5f;
  d.Circle(c, r * 0.75f, dp::Palette::Gold.WithAlpha(0.25f * tint.a));
  DrawStar(d, c, r, r * 0.45f, 10, 0.1f, dp::Palette::Gold * tint);
  DrawStar(d, c, r * 0.62f, r * 0.3f, 8, 0.4f, Color::Rgb255(255, 240, 190) * tint);
  d.Circle(c, r * 0.18f, Color::White() * tint);
}

void DrawRipple(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  d.Ring(c, size.x * 0.42f, size.x * 0.08f, tint);
  d.Ring(c, size.x * 0.3f, size.x * 0.03f, tint.WithAlpha(tint.a * 0.6f));
}

void DrawHint(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  // A fingertip pressing on a ring: "tap anywhere in your half".
  const Vec2 c = min + size * 0.5f;
  const float s = size.x;
  d.Ring(c + Vec2{0, -s * 0.22f}, s * 0.2f, s * 0.04f, tint.WithAlpha(tint.a * 0.7f));
  d.Ring(c + Vec2{0, -s * 0.22f}, s * 0.32f, s * 0.025f, tint.WithAlpha(tint.a * 0.35f));
  d.RoundRect(c + Vec2{-s * 0.08f, -s * 0.22f}, {s * 0.16f, s * 0.48f}, s * 0.08f, tint);
  d.RoundRect(c + Vec2{-s * 0.08f, -s * 0.02f}, {s * 0.34f, s * 0.34f}, s * 0.1f, tint);
}

void DrawSkin(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const float r = size.x * 0.14f;
  d.RoundRect(min, size, r, dp::Palette::BlueDeep * tint);
  d.RoundRect(min, {size.x, size.y * 0.5f + r}, r, dp::Palette::RedDeep * tint);
  d.Rect({min.x, min.y + size.y * 0.5f}, {size.x, r}, dp::Palette::BlueDeep * tint);
  d.RoundRect(min + Vec2{size.x * 0.3f, size.y * 0.04f}, {size.x * 0.4f, size.y * 0.92f}, size.x * 0.2f,
              kSand.WithAlpha(0.9f * tint.a));
  // Each bull fills its own half, rump to the tile's edge and horns to the middle, so neither
  // spills out of the tile wherever the emblem is shown.
  const Vec2 bull{size.x * 0.5f, size.y * 0.5f};
  DrawBull(d, {min + Vec2{size.x * 0.25f, 0}, bull, false}, kRedLook, tint);
  DrawBull(d, {min + Vec2{size.x * 0.25f, size.y * 0.5f}, bull, true}, kBlueLook, tint);
  DrawStar(d, min + size * 0.5f, size.x * 0.13f, size.x * 0.06f, 10, 0.1f, dp::Palette::Gold * tint);
}
}  // namespace

void Register(eng::Resources& r) {
  r.RegisterPicture(kSkin, DrawSkin);
  r.RegisterPicture(kTrack, DrawTrack);
  r.RegisterPicture(kRope, DrawRope);
  r.RegisterPicture(kFlash, DrawFlash);
  r.RegisterPicture(kRipple, DrawRipple);
  r.RegisterPicture(kHint, DrawHint);
  for (bool red : {true, false}) {
    r.RegisterPicture(red ? kBodyRed : kBodyBlue, [red](DrawList& d, Vec2 m, Vec2 s, Color t) { DrawBody(d, m, s, t, red); });
    r.RegisterPicture(red ? kHoofRed : kHoofBlue, [red](DrawList& d, Vec2 m, Vec2 s, Color t) { DrawHoof(d, m, s, t, red); });
    r.RegisterPicture(red ? kTailRed : kTailBlue, [red](DrawList& d, Vec2 m, Vec2 s, Color t) { DrawTail(d, m, s, t, red); });
  }
}

}  // namespace BullFightGame::BullArt
