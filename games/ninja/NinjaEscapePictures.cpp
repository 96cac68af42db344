/*
 * Paints the game's sprites, ground and emblem from plain shapes and registers each painter under
 * its key from the header. A painter gets the lower-left corner and the size to fill, with y
 * growing upwards, and places its shapes as fractions of that size apart from some fixed margins;
 * later shapes cover earlier ones. Colours are multiplied by the tint, so a caller can fade or dye
 * a picture as a whole. The painters keep no state between calls, and DrawSkin reuses DrawSpikes
 * and DrawNinja for the emblem.
 */
#include "games/ninja/NinjaEscapePictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "games/ninja/NinjaEscapeTuning.h"
#include "util/Palette.h"
#include "util/Sides.h"

namespace NinjaEscapeGame::Pictures {
namespace {
using eng::Color;
using eng::Vec2;

// The side colours are not among these: the ninjas and the ground take them from dp::Sides, so
// both follow a change made there.
constexpr Color kSuit = Color::Rgb255(44, 46, 70);
constexpr Color kSkinTone = Color::Rgb255(250, 214, 178);
constexpr Color kStone = Color::Rgb255(92, 84, 110);
constexpr Color kStoneDeep = Color::Rgb255(64, 58, 84);
constexpr Color kBamboo = Color::Rgb255(150, 196, 92);
constexpr Color kBambooDeep = Color::Rgb255(98, 150, 64);
constexpr Color kSteel = Color::Rgb255(200, 206, 222);
constexpr Color kSteelDeep = Color::Rgb255(122, 130, 156);
constexpr Color kLavaHot = Color::Rgb255(255, 150, 40);
constexpr Color kLavaDeep = Color::Rgb255(214, 60, 30);
constexpr Color kHeartPink = Color::Rgb255(255, 98, 150);

// A ninja in side view, running right; stride 0 has the legs apart, 1 crossed.
void DrawNinja(eng::DrawList& d, Vec2 min, Vec2 size, Color tint, bool red, int stride) {
  const float W = size.x, H = size.y;
  auto at = [&](float x, float y) { return min + Vec2{W * x, H * y}; };
  auto ink = [&](Color c) { return c * tint; };
  const Color band = dp::Sides::Colour(red), deep = dp::Sides::Deep(red);
  // Headband tails streaming behind.
  d.Polygon({at(0.36f, 0.78f), at(0.06f, 0.86f + 0.04f * float(stride)), at(0.1f, 0.76f), at(0.36f, 0.72f)}, ink(band));
  // Legs.
  const float a = stride ? 0.12f : 0.26f;
  // The reach a puts the feet at 0.76 and 0.20 of the width for stride 0, and at 0.62 and 0.34 for
  // stride 1.
  d.Line(at(0.5f, 0.36f), at(0.5f + a, 0.04f), W * 0.11f, ink(kSuit));
  d.Line(at(0.46f, 0.36f), at(0.46f - a, 0.06f), W * 0.11f, ink(deep));
  d.Ellipse(at(0.5f + a + 0.03f, 0.035f), {W * 0.08f, H * 0.03f}, ink(kSuit));
  d.Ellipse(at(0.46f - a + 0.03f, 0.055f), {W * 0.08f, H * 0.03f}, ink(deep));
  // Body, sash and arms.
  d.RoundRect(at(0.32f, 0.3f), {W * 0.34f, H * 0.32f}, W * 0.12f, ink(kSuit));
  d.Line(at(0.34f, 0.46f), at(0.66f, 0.4f), W * 0.06f, ink(band));
  d.Line(at(0.44f, 0.56f), at(0.2f + 0.1f * float(stride), 0.42f), W * 0.08f, ink(deep));
  d.Line(at(0.56f, 0.56f), at(0.8f - 0.08f * float(stride), 0.46f), W * 0.08f, ink(kSuit));
  // Head: hood, face slit and eye.
  d.Circle(at(0.5f, 0.76f), W * 0.2f, ink(kSuit));
  d.RoundRect(at(0.46f, 0.72f), {W * 0.26f, H * 0.08f}, H * 0.04f, ink(kSkinTone));
  d.Ellipse(at(0.63f, 0.76f), {W * 0.035f, H * 0.022f}, ink(dp::Palette::Ink));
  d.Rect(at(0.3f, 0.81f), {W * 0.4f, H * 0.05f}, ink(band));
  // The shine takes only the tint's alpha: it stays white under a coloured tint but still fades
  // out with the ninja.
  d.Circle(at(0.44f, 0.84f), W * 0.05f, Color(1, 1, 1, 0.15f * tint.a));
}

void DrawSpikes(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const float W = size.x, H = size.y;
  d.RoundRect(min, {W, H * 0.24f}, H * 0.08f, kStoneDeep * tint);
  const int n = 4;
  for (int i = 0; i < n; ++i) {
    const float x0 = min.x + W * float(i) / float(n), x1 = min.x + W * float(i + 1) / float(n);
    d.Polygon({{x0, min.y + H * 0.2f}, {x1, min.y + H * 0.2f}, {(x0 + x1) / 2, min.y + H}}, kSteelDeep * tint);
    // The lighter facet covers just the left half and stops at 0.96 of the height, so the dark
    // triangle behind it remains as a shaded right side.
    d.Polygon({{x0 + (x1 - x0) * 0.2f, min.y + H * 0.2f}, {(x0 + x1) / 2, min.y + H * 0.2f}, {(x0 + x1) / 2, min.y + H * 0.96f}},
              kSteel * tint);
  }
}

void DrawDart(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  const float r = size.x / 2;
  std::vector<Vec2> star;
  // Even points lie at the full radius and odd ones at 0.3 of it, 45 degrees apart, which makes
  // four blades. The radius comes from the width alone; the height only moves the centre.
  for (int i = 0; i < 8; ++i) star.push_back(c + Vec2::FromAngle(eng::kPi * float(i) / 4 + 0.2f) * (i % 2 ? r * 0.3f : r));
  d.Polygon(star, kSteelDeep * tint);
  std::vector<Vec2> inner;
  for (Vec2 p : star) inner.push_back(c + (p - c) * 0.8f);
  d.Polygon(inner, kSteel * tint);
  d.Circle(c, r * 0.16f, kSuit * tint);
}

void DrawThorn(eng::DrawList& d, Vec2 min, Vec2 size, Color tint, bool shut) {
  const float W = size.x, H = size.y;
  d.RoundRect(min, {W, H * 0.22f}, H * 0.1f, kStoneDeep * tint);
  d.Circle(min + Vec2{W / 2, H * 0.2f}, H * 0.14f, kSteelDeep * tint);
  for (float side : {-1.f, 1.f}) {
    // A jaw: open it lies flat along the ground; shut it stands up to meet the other.
    const Vec2 hinge = min + Vec2{W / 2, H * 0.2f};
    const float len = W * 0.45f;
    // In radians: the right jaw stands at about 7 degrees open and 69 shut, and pi minus the angle
    // mirrors it for the left jaw.
    const float ang = shut ? (side > 0 ? 1.2f : eng::kPi - 1.2f) : (side > 0 ? 0.12f : eng::kPi - 0.12f);
    const Vec2 dir = Vec2::FromAngle(ang);
    const Vec2 tip = hinge + dir * len;
    d.Line(hinge, tip, H * 0.1f, kSteelDeep * tint);
    for (int k = 1; k <= 3; ++k) {
      const Vec2 base = hinge + dir * (len * float(k) / 3.4f);
      // Multiplying by side turns the teeth upwards on both open jaws and inwards on both shut
      // ones; without it the left jaw's teeth would point the opposite way.
      const Vec2 up = Vec2{-dir.y, dir.x} * side;
      d.Polygon({base - dir * 7, base + dir * 7, base + up * H * 0.35f}, kSteel * tint);
    }
  }
}

void DrawLava(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const float W = size.x, H = size.y;
  d.RoundRect(min - Vec2{6, 4}, size + Vec2{12, 4}, H * 0.5f, kStoneDeep * tint);
  d.GradientRect(min, size, H * 0.45f, kLavaDeep * tint, kLavaHot * tint);
  for (int i = 0; i < 4; ++i) {
    const float x = min.x + W * (0.15f + 0.23f * float(i));
    d.Circle({x, min.y + H * (0.55f + 0.15f * float(i % 2))}, H * (0.14f + 0.05f * float(i % 2)), dp::Palette::Gold * tint);
  }
  d.Ellipse(min + Vec2{W / 2, H * 1.1f}, {W * 0.45f, H * 0.5f}, kLavaHot.WithAlpha(0.18f * tint.a));
}

void DrawHeart(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const float W = size.x, H = size.y;
  auto at = [&](float x, float y) { return min + Vec2{W * x, H * y}; };
  d.Circle(at(0.5f, 0.5f), W * 0.55f, kHeartPink.WithAlpha(0.18f * tint.a));
  d.Circle(at(0.3f, 0.66f), W * 0.26f, kHeartPink * tint);
  d.Circle(at(0.7f, 0.66f), W * 0.26f, kHeartPink * tint);
  d.Polygon({at(0.06f, 0.6f), at(0.94f, 0.6f), at(0.5f, 0.04f)}, kHeartPink * tint);
  d.Circle(at(0.28f, 0.72f), W * 0.08f, Color(1, 1, 1, 0.55f * tint.a));
}

// Red's stone floor below, blue's stone ceiling above and the bamboo beam along the middle
// line; every stone and joint repeats each segment's width.
void DrawGround(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const float W = size.x, H = size.y, mid = min.y + H / 2;
  // The stone fills what is left between floor line and picture edge: a height of 1600 gives 800 -
  // 650 = 150. The height must exceed twice floorY for the band to be positive.
  const float band = H / 2 - kTuning.floorY;
  // Whole repeats let the pattern close at the right edge: 3375 / 1125 gives 3. A width of 500
  // rounds to 0 and is raised to 1, which also keeps the next division valid.
  const int repeats = std::max(1, int(std::lround(W / kTuning.sceneWidth)));
  const float period = W / float(repeats);
  for (float s : {-1.f, 1.f}) {
    // Far hills behind the run, rising from the side's floor.
    const float base = mid + s * kTuning.floorY;
    // s is -1 for red's half and 1 for blue's, so subtracting s times a height leads from either
    // floor towards the middle line.
    const Color hill = dp::Sides::Deep(s < 0).WithAlpha(0.35f) * tint;
    for (int r = 0; r < repeats; ++r) {
      const float x = min.x + period * float(r);
      d.Polygon({{x, base}, {x + period * 0.22f, base - s * 230}, {x + period * 0.4f, base - s * 120},
                 {x + period * 0.62f, base - s * 300}, {x + period * 0.85f, base - s * 140}, {x + period, base}}, hill);
    }
    const float y0 = s < 0 ? min.y : mid + kTuning.floorY;
    d.Rect({min.x, y0}, {W, band}, kStone * tint);
    // The coloured edge lies on the side of the band that faces the middle line: its top for red,
    // its bottom for blue.
    const float edge = s < 0 ? y0 + band - 18 : y0;
    d.Rect({min.x, edge}, {W, 18}, dp::Sides::Colour(s < 0).WithAlpha(0.9f) * tint);
    for (int r = 0; r < repeats; ++r)
      for (int i = 0; i < 5; ++i)
        for (int row = 0; row < 3; ++row) {
          // Odd rows shift by half a stone, 112.5 of 225 units at a period of 1125. Their fifth
          // stone runs into the next repeat, whose own first stone starts just after it, so the
          // seam looks like an ordinary joint.
          const float bx = min.x + period * float(r) + period * (float(i) + 0.5f * float(row % 2)) / 5;
          // Rows count away from the coloured edge, 120 units apart; stones 104 high with an
          // offset of 8 leave joints of 16.
          const float by = (s < 0 ? y0 + band - 18 - 120 * float(row + 1) : y0 + 18 + 120 * float(row)) + 8;
          d.RoundRect({bx + 6, by}, {period / 5 - 12, 104}, 14, kStoneDeep * tint);
        }
  }
  const float beam = kTuning.beamHeight;
  d.Rect({min.x, mid - beam / 2 - 6}, {W, beam + 12}, dp::Palette::Shadow * tint);
  d.Rect({min.x, mid - beam / 2}, {W, beam}, kBamboo * tint);
  d.Rect({min.x, mid + beam * 0.1f}, {W, beam * 0.2f}, Color(1, 1, 1, 0.25f * tint.a));
  for (int r = 0; r < repeats; ++r)
    for (int i = 0; i < 4; ++i)
      d.RoundRect({min.x + period * float(r) + period * float(i) / 4, mid - beam / 2 - 4}, {10, beam + 8}, 4, kBambooDeep * tint);
}

void DrawSkin(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  d.RoundRect(min, size, size.x * 0.12f, dp::Palette::Night * tint);
  d.Rect(min + Vec2{0, size.y * 0.47f}, {size.x, size.y * 0.06f}, kBamboo * tint);
  // The beam spans 0.47 to 0.53 of the height, so the spikes stand on its upper edge, while the
  // red ninja's box ends at 0.08 + 0.39 = 0.47, right below it.
  DrawSpikes(d, min + size * Vec2{0.55f, 0.53f}, size * Vec2{0.3f, 0.14f}, tint);
  DrawNinja(d, min + size * Vec2{0.1f, 0.08f}, size * Vec2{0.4f, 0.39f}, tint, true, 0);
  DrawNinja(d, min + size * Vec2{0.42f, 0.6f}, size * Vec2{0.32f, 0.32f}, tint, false, 1);
}
}  // namespace

void Register(eng::Resources& r) {
  for (int stride = 0; stride < 2; ++stride) {
    // stride is captured by value, so each painter keeps its own number after the loop has moved
    // on.
    r.RegisterPicture(kNinjaRed[stride], [stride](eng::DrawList& d, Vec2 m, Vec2 s, Color t) { DrawNinja(d, m, s, t, true, stride); });
    r.RegisterPicture(kNinjaBlue[stride], [stride](eng::DrawList& d, Vec2 m, Vec2 s, Color t) { DrawNinja(d, m, s, t, false, stride); });
  }
  r.RegisterPicture(kSpikes, DrawSpikes);
  r.RegisterPicture(kDart, DrawDart);
  r.RegisterPicture(kThornOpen, [](eng::DrawList& d, Vec2 m, Vec2 s, Color t) { DrawThorn(d, m, s, t, false); });
  r.RegisterPicture(kThornShut, [](eng::DrawList& d, Vec2 m, Vec2 s, Color t) { DrawThorn(d, m, s, t, true); });
  r.RegisterPicture(kLava, DrawLava);
  r.RegisterPicture(kHeart, DrawHeart);
  r.RegisterPicture(kGround, DrawGround);
  r.RegisterPicture(kSkin, DrawSkin);
}

}  // namespace NinjaEscapeGame::Pictures
