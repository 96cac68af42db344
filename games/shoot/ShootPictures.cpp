#include "games/shoot/ShootPictures.h"

#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/PictureBox.h"
#include "util/Sides.h"

namespace ShootGame::Pictures {
namespace {
using eng::Color;
using eng::DrawList;
using eng::Vec2;
using Box = dp::PictureBox;

// Wood, steel and brass are this game's own; the sides keep the shared red and blue.
constexpr Color kWood = Color::Rgb255(176, 112, 62);
constexpr Color kWoodLight = Color::Rgb255(214, 154, 96);
constexpr Color kWoodDark = Color::Rgb255(104, 62, 34);
constexpr Color kSteel = Color::Rgb255(196, 206, 222);
constexpr Color kSteelDark = Color::Rgb255(96, 108, 130);
constexpr Color kBrass = Color::Rgb255(236, 184, 72);
constexpr Color kBrassDark = Color::Rgb255(170, 118, 36);


// A gallery rifle seen from above, pointing up: a wooden stock at the pivot, a steel barrel
// with a foresight and a band in the side's colour.
void Gun(DrawList& d, const Box& b, bool red, Color tint) {
  d.RoundRect(b(0.22f, 0), {b.W(0.56f), b.H(0.36f)}, b.W(0.2f), kWoodDark * tint);
  d.RoundRect(b(0.27f, 0.02f), {b.W(0.46f), b.H(0.32f)}, b.W(0.16f), kWood * tint);
  d.RoundRect(b(0.33f, 0.06f), {b.W(0.12f), b.H(0.24f)}, b.W(0.06f), kWoodLight.WithAlpha(0.7f) * tint);
  d.RoundRect(b(0.36f, 0.3f), {b.W(0.28f), b.H(0.16f)}, b.W(0.06f), kSteelDark * tint);
  d.RoundRect(b(0.42f, 0.42f), {b.W(0.16f), b.H(0.56f)}, b.W(0.07f), kSteelDark * tint);
  d.RoundRect(b(0.45f, 0.43f), {b.W(0.06f), b.H(0.53f)}, b.W(0.03f), kSteel * tint);
  d.RoundRect(b(0.38f, 0.5f), {b.W(0.24f), b.H(0.07f)}, b.W(0.03f), dp::Sides::Deep(red) * tint);
  d.RoundRect(b(0.39f, 0.51f), {b.W(0.22f), b.H(0.05f)}, b.W(0.02f), dp::Sides::Colour(red) * tint);
  d.Circle(b(0.5f, 0.97f), b.W(0.07f), dp::Sides::Light(red) * tint);
}

void DrawGunRed(DrawList& d, Vec2 min, Vec2 size, Color tint) { Gun(d, {min, size}, true, tint); }
void DrawGunBlue(DrawList& d, Vec2 min, Vec2 size, Color tint) { Gun(d, {min, size}, false, tint); }

// A shot: a glowing pellet in the side's colour.
void Shot(DrawList& d, const Box& b, bool red, Color tint) {
  d.Circle(b(0.5f, 0.5f), b.W(0.5f), dp::Sides::Light(red).WithAlpha(0.35f) * tint);
  d.Circle(b(0.5f, 0.5f), b.W(0.34f), dp::Sides::Colour(red) * tint);
  d.Circle(b(0.42f, 0.58f), b.W(0.12f), Color(1, 1, 1, 0.8f) * tint);
}

void DrawShotRed(DrawList& d, Vec2 min, Vec2 size, Color tint) { Shot(d, {min, size}, true, tint); }
void DrawShotBlue(DrawList& d, Vec2 min, Vec2 size, Color tint) { Shot(d, {min, size}, false, tint); }

// A tin target plate: rings in the side's colour round a gold bull, on a stem that slides in
// the rail.
void Target(DrawList& d, const Box& b, bool red, Color tint) {
  const Vec2 c = b(0.5f, 0.5f);
  const float r = b.W(0.5f);
  d.Circle(c + Vec2{0, -r * 0.08f}, r, Color(0, 0, 0, 0.25f) * tint);
  d.Circle(c, r, dp::Sides::Deep(red) * tint);
  d.Circle(c, r * 0.88f, dp::Palette::Paper * tint);
  d.Circle(c, r * 0.7f, dp::Sides::Colour(red) * tint);
  d.Circle(c, r * 0.52f, dp::Palette::Paper * tint);
  d.Circle(c, r * 0.34f, dp::Palette::Gold * tint);
  d.Arc(c, r * 0.79f, r * 0.06f, 1.9f, 2.9f, Color(1, 1, 1, 0.55f) * tint);
}

void DrawTargetRed(DrawList& d, Vec2 min, Vec2 size, Color tint) { Target(d, {min, size}, true, tint); }
void DrawTargetBlue(DrawList& d, Vec2 min, Vec2 size, Color tint) { Target(d, {min, size}, false, tint); }

// The fire button: a round cap in the side's colour with a crosshair.
void Fire(DrawList& d, const Box& b, bool red, Color tint) {
  const Vec2 c = b(0.5f, 0.5f);
  const float r = b.W(0.5f);
  d.Circle(c + Vec2{0, -r * 0.07f}, r, Color(0, 0, 0, 0.3f) * tint);
  d.Circle(c, r, dp::Palette::Paper * tint);
  d.Circle(c, r * 0.88f, dp::Sides::Deep(red) * tint);
  d.Circle(c + Vec2{0, r * 0.04f}, r * 0.8f, dp::Sides::Colour(red) * tint);
  const Color mark(1, 1, 1, 0.95f);
  d.Ring(c, r * 0.42f, r * 0.07f, mark * tint);
  for (int i = 0; i < 4; ++i) {
    const Vec2 dir = Vec2::FromAngle(float(i) * eng::kPi / 2);
    d.Line(c + dir * (r * 0.2f), c + dir * (r * 0.62f), r * 0.07f, mark * tint);
  }
  d.Circle(c, r * 0.07f, mark * tint);
}

void DrawFireRed(DrawList& d, Vec2 min, Vec2 size, Color tint) { Fire(d, {min, size}, true, tint); }
void DrawFireBlue(DrawList& d, Vec2 min, Vec2 size, Color tint) { Fire(d, {min, size}, false, tint); }

// A brass cartridge standing up.
void DrawBullet(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  d.RoundRect(b(0.1f, 0), {b.W(0.8f), b.H(0.7f)}, b.W(0.15f), kBrassDark * tint);
  d.RoundRect(b(0.2f, 0.04f), {b.W(0.45f), b.H(0.62f)}, b.W(0.12f), kBrass * tint);
  d.Polygon({b(0.1f, 0.68f), b(0.9f, 0.68f), b(0.75f, 0.9f), b(0.5f, 1), b(0.25f, 0.9f)}, kSteelDark * tint);
}

// A rail the targets glide along: a dark groove with studs.
void DrawRail(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  d.RoundRect(min, size, b.H(0.5f), Color(0, 0, 0, 0.22f) * tint);
  d.RoundRect(b(0, 0.35f), {size.x, b.H(0.3f)}, b.H(0.15f), Color(1, 1, 1, 0.18f) * tint);
  for (int i = 0; i <= 10; ++i) d.Circle(b(0.02f + 0.096f * float(i), 0.5f), b.H(0.2f), Color(1, 1, 1, 0.28f) * tint);
}

// The gallery's counter across the middle: a wooden plank with a light edge, drawn for red's
// side (its light edge faces red).
void DrawCounter(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  d.Rect(min, size, kWoodDark * tint);
  d.Rect(b(0, 0.15f), {size.x, b.H(0.7f)}, kWood * tint);
  d.Rect(b(0, 0), {size.x, b.H(0.15f)}, kWoodLight * tint);
  for (float x : {0.12f, 0.37f, 0.63f, 0.88f}) d.Circle(b(x, 0.5f), b.H(0.12f), kWoodDark * tint);
}

void DrawSkin(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  dp::GameChrome::DrawEmblemTile(d, min, size, tint);
  DrawCounter(d, b(0, 0.47f), {size.x, b.H(0.06f)}, tint);
  Target(d, {b(0.56f, 0.6f), {b.W(0.26f), b.H(0.26f)}}, false, tint);
  Target(d, {b(0.16f, 0.16f), {b.W(0.3f), b.H(0.3f)}}, true, tint);
  d.PushTransform(d.transform() * eng::Affine::Trs(b(0.7f, 0.04f), 24, {1, 1}));
  Gun(d, {{-b.W(0.09f), 0}, {b.W(0.18f), b.H(0.4f)}}, true, tint);
  d.PopTransform();
  d.PushTransform(d.transform() * eng::Affine::Trs(b(0.3f, 0.96f), 160, {1, 1}));
  Gun(d, {{-b.W(0.09f), 0}, {b.W(0.18f), b.H(0.4f)}}, false, tint);
  d.PopTransform();
  d.Circle(b(0.45f, 0.34f), b.W(0.04f), dp::Palette::RedLight * tint);
  d.Circle(b(0.6f, 0.62f), b.W(0.04f), dp::Palette::BlueLight * tint);
}
}  // namespace

void Register(eng::Resources& r) {
  r.RegisterPicture(GunRed, DrawGunRed);
  r.RegisterPicture(GunBlue, DrawGunBlue);
  r.RegisterPicture(ShotRed, DrawShotRed);
  r.RegisterPicture(ShotBlue, DrawShotBlue);
  r.RegisterPicture(TargetRed, DrawTargetRed);
  r.RegisterPicture(TargetBlue, DrawTargetBlue);
  r.RegisterPicture(FireRed, DrawFireRed);
  r.RegisterPicture(FireBlue, DrawFireBlue);
  r.RegisterPicture(Bullet, DrawBullet);
  r.RegisterPicture(Rail, DrawRail);
  r.RegisterPicture(Counter, DrawCounter);
  r.RegisterPicture(Skin, DrawSkin);
}

}  // namespace ShootGame::Pictures
