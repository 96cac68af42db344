#include "games/archery/ArcheryPictures.h"

#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/PictureBox.h"
#include "util/Sides.h"

namespace ArcheryGame::Pictures {
namespace {
using eng::Color;
using eng::DrawList;
using eng::Vec2;
using Box = dp::PictureBox;

// Wood, string, steel and the target faces are this game's own; the sides keep the shared
// red and blue.
constexpr Color kWood = Color::Rgb255(196, 134, 78);
constexpr Color kWoodLight = Color::Rgb255(226, 172, 112);
constexpr Color kWoodDark = Color::Rgb255(122, 74, 40);
constexpr Color kRimLight = Color::Rgb255(250, 236, 204);
constexpr Color kSteel = Color::Rgb255(214, 222, 234);
constexpr Color kSteelDark = Color::Rgb255(130, 142, 162);
constexpr Color kString = Color::Rgb255(250, 244, 226);


// Points along a quadratic curve from a through the pull of c to b.
std::vector<Vec2> Curve(Vec2 a, Vec2 c, Vec2 b, int pieces = 16) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= pieces; ++i) {
    const float t = float(i) / float(pieces), u = 1 - t;
    pts.push_back(a * (u * u) + c * (2 * u * t) + b * (t * t));
  }
  return pts;
}

// A recurve bow seen from above, pointing up: two wooden limbs sweeping back from the grip to
// the tips, where the string is tied, and a grip wrapped in the side's colour.
void Bow(DrawList& d, const Box& b, bool red, Color tint) {
  for (float side : {-1.f, 1.f}) {
    auto at = [&](float fx, float fy) { return b(0.5f + side * (fx - 0.5f), fy); };
    const std::vector<Vec2> limb = Curve(at(0.5f, 0.86f), at(0.16f, 0.92f), at(0.045f, 0.235f));
    d.Polyline(limb, b.H(0.17f), kWoodDark * tint);
    d.Polyline(limb, b.H(0.11f), kWood * tint);
    d.Polyline(Curve(at(0.47f, 0.9f), at(0.17f, 0.96f), at(0.07f, 0.36f)), b.H(0.035f), kWoodLight * tint);
    d.Circle(at(0.045f, 0.235f), b.H(0.07f), kWoodDark * tint);
    d.Circle(at(0.045f, 0.235f), b.H(0.04f), dp::Sides::Light(red) * tint);
  }
  d.RoundRect(b(0.42f, 0.7f), {b.W(0.16f), b.H(0.3f)}, b.W(0.05f), dp::Sides::Deep(red) * tint);
  d.RoundRect(b(0.44f, 0.73f), {b.W(0.12f), b.H(0.24f)}, b.W(0.04f), dp::Sides::Colour(red) * tint);
  for (float y : {0.78f, 0.85f, 0.92f})
    d.Line(b(0.445f, y), b(0.555f, y + 0.02f), b.H(0.02f), dp::Sides::Deep(red).WithAlpha(0.8f) * tint);
}

void DrawBowRed(DrawList& d, Vec2 min, Vec2 size, Color tint) { Bow(d, {min, size}, true, tint); }
void DrawBowBlue(DrawList& d, Vec2 min, Vec2 size, Color tint) { Bow(d, {min, size}, false, tint); }

// An arrow pointing up: a steel head, a wooden shaft and fletching in the side's colour over a
// nock at the bottom.
void Arrow(DrawList& d, const Box& b, bool red, Color tint) {
  d.Line(b(0.5f, 0.04f), b(0.5f, 0.88f), b.W(0.16f), kWoodDark * tint, false);
  d.Line(b(0.5f, 0.04f), b(0.5f, 0.88f), b.W(0.09f), kWoodLight * tint, false);
  d.Polygon({b(0.5f, 1), b(0.82f, 0.86f), b(0.5f, 0.9f), b(0.18f, 0.86f)}, kSteelDark * tint);
  d.Polygon({b(0.5f, 1), b(0.7f, 0.875f), b(0.5f, 0.905f)}, kSteel * tint);
  for (float side : {-1.f, 1.f}) {
    auto at = [&](float fx, float fy) { return b(0.5f + side * fx, fy); };
    d.Polygon({at(0.04f, 0.27f), at(0.46f, 0.13f), at(0.46f, 0.04f), at(0.04f, 0.09f)}, dp::Sides::Deep(red) * tint);
    d.Polygon({at(0.04f, 0.25f), at(0.36f, 0.14f), at(0.36f, 0.07f), at(0.04f, 0.1f)}, dp::Sides::Colour(red) * tint);
  }
  d.RoundRect(b(0.38f, 0), {b.W(0.24f), b.H(0.04f)}, b.W(0.08f), dp::Sides::Light(red) * tint);
}

void DrawArrowRed(DrawList& d, Vec2 min, Vec2 size, Color tint) { Arrow(d, {min, size}, true, tint); }
void DrawArrowBlue(DrawList& d, Vec2 min, Vec2 size, Color tint) { Arrow(d, {min, size}, false, tint); }

// A target face: white, ink and gold rings round a bull, with a light rim so it stands out on
// the wood.
void DrawTarget(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  const Vec2 c = b(0.5f, 0.5f);
  const float r = b.W(0.5f);
  d.Circle(c + Vec2{0, -r * 0.08f}, r, Color(0, 0, 0, 0.25f) * tint);
  d.Circle(c, r, dp::Palette::Ink * tint);
  d.Circle(c, r * 0.9f, dp::Palette::Paper * tint);
  d.Circle(c, r * 0.68f, dp::Palette::Ink * tint);
  d.Circle(c, r * 0.48f, dp::Palette::Paper * tint);
  d.Circle(c, r * 0.3f, dp::Palette::Gold * tint);
  d.Circle(c, r * 0.12f, Color::Rgb255(236, 150, 30) * tint);
  d.Arc(c, r * 0.8f, r * 0.06f, 1.9f, 2.9f, Color(1, 1, 1, 0.6f) * tint);
}

// The wheel: a wooden disc with a painted rim of light and gold segments, spokes and a hub,
// so its turning shows even with few targets on it.
void DrawWheel(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  const Vec2 c = b(0.5f, 0.5f);
  const float r = b.W(0.5f);
  d.Circle(c + Vec2{0, -r * 0.04f}, r, Color(0, 0, 0, 0.3f) * tint);
  d.Circle(c, r, kWoodDark * tint);
  const int segments = 16;
  for (int i = 0; i < segments; ++i) {
    const float a0 = float(i) * 2 * eng::kPi / segments, a1 = float(i + 1) * 2 * eng::kPi / segments;
    d.Arc(c, r * 0.93f, r * 0.1f, a0, a1, (i % 2 ? dp::Palette::Gold : kRimLight) * tint);
  }
  d.Circle(c, r * 0.87f, kWood * tint);
  d.Circle(c + Vec2{-r * 0.1f, r * 0.12f}, r * 0.6f, kWoodLight.WithAlpha(0.35f) * tint);
  for (float f : {0.3f, 0.55f, 0.78f}) d.Ring(c, r * f, r * 0.012f, kWoodDark.WithAlpha(0.35f) * tint);
  for (int i = 0; i < 8; ++i) {
    const Vec2 dir = Vec2::FromAngle(float(i) * eng::kPi / 4 + eng::kPi / 8);
    d.Line(c + dir * (r * 0.16f), c + dir * (r * 0.86f), r * 0.035f, kWoodDark.WithAlpha(0.45f) * tint);
  }
  d.Circle(c, r * 0.16f, kWoodDark * tint);
  d.Circle(c, r * 0.11f, kSteelDark * tint);
  d.Circle(c + Vec2{-r * 0.02f, r * 0.02f}, r * 0.06f, kSteel * tint);
}

// A soft glow behind the wheel, lifting it off the split backdrop.
void DrawHalo(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  for (int i = 0; i < 5; ++i) d.Circle(b(0.5f, 0.5f), b.W(0.5f) * (1 - 0.08f * float(i)), Color(1, 1, 1, 0.04f) * tint);
  d.Ring(b(0.5f, 0.5f), b.W(0.475f), b.W(0.008f), Color(1, 1, 1, 0.25f) * tint);
}

// The shooting line a bow stands on: a pale arc with dashes, drawn for the bottom side.
void DrawRange(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  const Vec2 c = b(0.5f, 0);
  const float r = b.H(0.9f);
  d.Pie(c, r, 0.25f * eng::kPi, 0.75f * eng::kPi, Color(1, 1, 1, 0.07f) * tint);
  for (int i = 0; i < 11; ++i) {
    const float a0 = 0.25f * eng::kPi + float(i) * 0.05f * eng::kPi;
    d.Arc(c, r, b.H(0.025f), a0, a0 + 0.03f * eng::kPi, Color(1, 1, 1, 0.35f) * tint);
  }
}

void DrawSkin(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  dp::GameChrome::DrawEmblemTile(d, min, size, tint);
  DrawWheel(d, b(0.18f, 0.18f), {b.W(0.64f), b.H(0.64f)}, tint);
  DrawTarget(d, b(0.43f, 0.6f), {b.W(0.14f), b.H(0.14f)}, tint);
  DrawTarget(d, b(0.26f, 0.34f), {b.W(0.14f), b.H(0.14f)}, tint);
  DrawTarget(d, b(0.6f, 0.3f), {b.W(0.14f), b.H(0.14f)}, tint);
  // Red's arrow from below, blue's from above, both stuck in flight through the wheel.
  auto arrow = [&](Vec2 at, float degrees, void (*draw)(DrawList&, Vec2, Vec2, Color)) {
    d.PushTransform(d.transform() * eng::Affine::Trs(at, degrees, {1, 1}));
    draw(d, {-b.W(0.045f), -b.H(0.2f)}, {b.W(0.09f), b.H(0.4f)}, tint);
    d.PopTransform();
  };
  arrow(b(0.36f, 0.2f), 12, DrawArrowRed);
  arrow(b(0.66f, 0.8f), 196, DrawArrowBlue);
}
}  // namespace

void Register(eng::Resources& r) {
  r.RegisterPicture(Wheel, DrawWheel);
  r.RegisterPicture(Halo, DrawHalo);
  r.RegisterPicture(Target, DrawTarget);
  r.RegisterPicture(BowRed, DrawBowRed);
  r.RegisterPicture(BowBlue, DrawBowBlue);
  r.RegisterPicture(ArrowRed, DrawArrowRed);
  r.RegisterPicture(ArrowBlue, DrawArrowBlue);
  r.RegisterPicture(Range, DrawRange);
  r.RegisterPicture(Skin, DrawSkin);
}

}  // namespace ArcheryGame::Pictures
