/*
 * Draws the game's pictures from plain shapes, laid out as fractions of the given rectangle so
 * that they scale with it. Y grows upwards, and shapes drawn later cover earlier ones, so shadows
 * and base coats come first and highlights last. Colours are multiplied by the tint or take its
 * alpha, so a whole picture fades together. Register ties each drawing function to a picture name,
 * and the emblem reuses the road, gate and dragon drawings.
 */
#include "games/roadwar/RoadWarPictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "games/roadwar/RoadWarTuning.h"
#include "util/Palette.h"
#include "util/Sides.h"

namespace RoadWarGame::Pictures {
namespace {
using eng::Color;
using eng::Vec2;

constexpr Color kAsphalt = Color::Rgb255(62, 66, 92);
constexpr Color kAsphaltDeep = Color::Rgb255(48, 51, 74);
constexpr Color kGrass = Color::Rgb255(88, 160, 98);
constexpr Color kGrassDeep = Color::Rgb255(60, 126, 78);
constexpr Color kGrassLight = Color::Rgb255(96, 166, 106);
constexpr Color kAsphaltWorn = Color::Rgb255(55, 58, 83);
constexpr Color kBelly = Color::Rgb255(255, 226, 160);

/// A repeatable pseudo-random number in [0, 1) for the i-th decoration.
float Hash(int i) {
  // Taking the floor away brings negative values into range as well: -0.25 becomes 0.75. The same
  // i gives the same number on each redraw, so the decorations don't jump about.
  const float v = std::sin(float(i) * 12.9898f + 4.1f) * 43758.5453f;
  return v - std::floor(v);
}

void Tree(eng::DrawList& d, Vec2 c, float r, Color tint) {
  // The shadow falls to the lower right and the lighter circles sit to the upper left, as if lit
  // from there.
  d.Ellipse(c + Vec2{r * 0.25f, -r * 0.3f}, {r * 1.05f, r * 0.9f}, dp::Palette::Shadow * tint);
  d.Circle(c, r, kGrassDeep * tint);
  d.Circle(c + Vec2{-r * 0.25f, r * 0.2f}, r * 0.7f, Color::Rgb255(104, 178, 104) * tint);
  d.Circle(c + Vec2{-r * 0.35f, r * 0.35f}, r * 0.28f, Color(1, 1, 1, 0.16f * tint.a));
}

// The road runs up the middle: two lanes split by a dashed line, kerbs in the side's colour and
// white, grass and trees beyond. The pattern repeats every RoadTileHeight units, and the
// picture draws as many repeats as it is tall, over one base coat, so no seam can show.
void DrawRoad(eng::DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const float W = size.x;
  // Rounds to whole repeats, then stretches them to fill the height exactly. A picture four
  // treeResetY tall gets 4; one a quarter as tall as treeResetY rounds to 0 and is raised to 1,
  // which also keeps H from dividing by zero.
  const int tiles = std::max(1, int(std::lround(size.y / kTuning.treeResetY)));
  const float H = size.y / float(tiles);
  // The road takes the same share of the picture's width as roadWidth takes of the box, so the
  // drawn lanes match the play lanes at any size.
  const float road = W * kTuning.roadWidth / kTuning.boxSize.x, kerb = W * 0.022f;
  const float x0 = min.x + (W - road) / 2;
  const float verge = (W - road) / 2 - kerb;
  d.Rect(min, size, kGrass * tint);
  d.Rect({x0, min.y}, {road, size.y}, kAsphalt * tint);
  // The bands cover 0.18 to 0.32 and 0.68 to 0.82 of the road, centred on 0.25 and 0.75, the
  // middle of each lane.
  for (int i = 0; i < 2; ++i)  // wheel-worn bands down each lane
    d.Rect({x0 + road * (0.18f + 0.5f * float(i)), min.y}, {road * 0.14f, size.y}, kAsphaltWorn * tint);
  for (int t = 0; t < tiles; ++t) {
    const float y0 = min.y + H * float(t);
    // Eight bands, with the odd ones light: a repeat ends light and the next begins dark, so the
    // stripes keep alternating across the join. The twelve kerb blocks below rely on an even count
    // in the same way.
    for (int i = 1; i < 8; i += 2) {  // mown stripes across the grass
      d.Rect({min.x, y0 + H * float(i) / 8}, {(W - road) / 2 - kerb, H / 8}, kGrassLight * tint);
      d.Rect({x0 + road + kerb, y0 + H * float(i) / 8}, {(W - road) / 2 - kerb, H / 8}, kGrassLight * tint);
    }
    const int blocks = 12;
    for (int i = 0; i < blocks; ++i) {
      const Color c = (i % 2 ? Color::White() : dp::Sides::Colour(red)) * tint;
      const float y = y0 + H * float(i) / float(blocks);
      d.Rect({x0 - kerb, y}, {kerb, H / float(blocks)}, c);
      d.Rect({x0 + road, y}, {kerb, H / float(blocks)}, c);
    }
    // Each dash fills 0.25 to 0.75 of its sixth, leaving a quarter free at both ends, so the gap
    // across two repeats equals the gaps inside one.
    for (int i = 0; i < 6; ++i)
      d.RoundRect({min.x + W / 2 - 7, y0 + H * (float(i) + 0.25f) / 6}, {14, H / 12}, 7, Color(1, 1, 1, 0.75f * tint.a));
    // Trees on both verges, placed the same in every repeat.
    for (int i = 0; i < 6; ++i) {
      const float y = y0 + H * (float(i) + 0.5f) / 6;
      // Hash is given i and not t, which is what makes the repeats match; the different offsets
      // added to i vary size and place. The radius comes to between 0.26 and 0.36 of the verge.
      const float r = verge * (0.26f + 0.1f * Hash(i));
      Tree(d, {min.x + verge * (0.35f + 0.3f * Hash(i + 9)), y + H * 0.04f * Hash(i + 3)}, r, tint);
      Tree(d, {min.x + W - verge * (0.35f + 0.3f * Hash(i + 17)), y - H * 0.05f * Hash(i + 5)}, r * 0.9f, tint);
    }
  }
}

// A dragon seen from above and behind, running up: tail, wings, body with a belly stripe,
// head with horns.
void DrawLong(eng::DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const Vec2 c = min + size * 0.5f;
  const float W = size.x, H = size.y;
  // Places points as fractions of the size from the centre, so 0.5 is the right or top edge;
  // multiplying x by sx mirrors a part to the other side.
  auto at = [&](float x, float y) { return c + Vec2{W * x, H * y}; };
  auto ink = [&](Color col) { return col * tint; };
  const Color body = dp::Sides::Colour(red), deep = dp::Sides::Deep(red), light = dp::Sides::Light(red);

  d.Ellipse(at(0.03f, -0.06f), {W * 0.3f, H * 0.26f}, Color(0, 0, 0, 0.16f) * tint);
  d.Polyline({at(0, -0.1f), at(0.08f, -0.28f), at(-0.05f, -0.4f), at(0.03f, -0.47f)}, W * 0.09f, ink(deep));
  d.Polygon({at(0.03f, -0.47f), at(-0.06f, -0.5f), at(0.08f, -0.5f)}, ink(dp::Palette::Gold));
  for (float sx : {-1.f, 1.f}) {
    d.Polygon({at(0.14f * sx, 0.08f), at(0.48f * sx, 0.22f), at(0.44f * sx, 0.02f), at(0.4f * sx, -0.12f),
               at(0.14f * sx, -0.1f)},
              ink(deep));
    d.Polygon({at(0.16f * sx, 0.05f), at(0.42f * sx, 0.15f), at(0.36f * sx, -0.06f), at(0.16f * sx, -0.07f)},
              ink(light.WithAlpha(0.8f)));
    d.Ellipse(at(0.13f * sx, -0.16f), {W * 0.07f, H * 0.05f}, ink(deep));  // feet
    d.Ellipse(at(0.12f * sx, 0.1f), {W * 0.06f, H * 0.045f}, ink(deep));
  }
  // The body reaches up to 0.2 and the head down to 0.12, so the two overlap and leave no gap at
  // the neck.
  d.Ellipse(at(0, -0.02f), {W * 0.17f, H * 0.22f}, ink(body));
  d.Ellipse(at(0, -0.04f), {W * 0.07f, H * 0.15f}, ink(kBelly.WithAlpha(0.85f)));
  // Bases sit at 0.12, 0.05, -0.02 and -0.09 with tips 0.05 higher, pointing at the head. The head
  // is painted afterwards and covers part of the first one.
  for (int i = 0; i < 4; ++i)  // spines down the back
    d.Polygon({at(-0.03f, 0.12f - 0.07f * float(i)), at(0.03f, 0.12f - 0.07f * float(i)), at(0, 0.17f - 0.07f * float(i))},
              ink(dp::Palette::Gold));
  d.Ellipse(at(0, 0.24f), {W * 0.15f, H * 0.12f}, ink(body));
  d.Ellipse(at(0, 0.32f), {W * 0.09f, H * 0.07f}, ink(light));
  for (float sx : {-1.f, 1.f}) {
    d.Polygon({at(0.07f * sx, 0.27f), at(0.16f * sx, 0.42f), at(0.11f * sx, 0.25f)}, ink(dp::Palette::Gold));
    d.Circle(at(0.075f * sx, 0.29f), W * 0.028f, ink(Color::White()));
    d.Circle(at(0.08f * sx, 0.3f), W * 0.014f, ink(dp::Palette::Ink));
  }
  d.Ellipse(at(-0.05f, 0.0f), {W * 0.05f, H * 0.12f}, Color(1, 1, 1, 0.14f * tint.a));
}

void DrawGate(eng::DrawList& d, Vec2 min, Vec2 size, Color tint, bool good) {
  const float W = size.x, H = size.y;
  const Color face = good ? dp::Palette::Gold : dp::Palette::Night;
  const Color rim = good ? Color::Rgb255(255, 236, 170) : Color::Rgb255(150, 120, 220);
  const float post = W * 0.06f;
  d.RoundRect(min + Vec2{0, -H * 0.06f}, size, H * 0.2f, dp::Palette::Shadow * tint);
  d.RoundRect(min, {post, H}, post / 2, rim * tint);
  d.RoundRect(min + Vec2{W - post, 0}, {post, H}, post / 2, rim * tint);
  // The panel starts 0.6 of a post in from each edge, so it overlaps both posts and no gap shows
  // between them.
  d.RoundRect(min + Vec2{post * 0.6f, H * 0.14f}, {W - post * 1.2f, H * 0.72f}, H * 0.18f, face.WithAlpha(0.92f) * tint);
  d.RoundRect(min + Vec2{post * 0.9f, H * 0.5f}, {W - post * 1.8f, H * 0.3f}, H * 0.14f, Color(1, 1, 1, 0.16f * tint.a));
}

void DrawPill(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  d.RoundRect(min + Vec2{0, -6}, size, size.y / 2, dp::Palette::Shadow * tint);
  d.RoundRect(min, size, size.y / 2, dp::Palette::Paper * tint);
}

void DrawClash(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  const float r = size.x / 2;
  std::vector<Vec2> star;
  // Twenty points 18 degrees apart make ten spikes: even points reach 0.8 to 1.0 of the radius,
  // odd ones drop back to 0.45. The glow at 0.7 therefore shows between the spikes.
  for (int i = 0; i < 20; ++i)
    star.push_back(c + Vec2::FromAngle(eng::kPi * float(i) / 10) * (i % 2 ? r * 0.45f : r * (0.8f + 0.2f * Hash(i))));
  d.Circle(c, r * 0.7f, dp::Palette::Gold.WithAlpha(0.25f * tint.a));
  d.Polygon(star, dp::Palette::Gold * tint);
  d.Circle(c, r * 0.3f, Color::White() * tint);
}

void DrawSkin(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  d.RoundRect(min, size, size.x * 0.12f, dp::Palette::Paper * tint);
  d.PushClip(min, size);
  // The height is scaled by the same factor as the width, so the road pattern keeps its
  // proportions; the clip cuts off whatever rises above the emblem.
  DrawRoad(d, min + Vec2{size.x * 0.05f, 0}, {size.x * 0.9f, kTuning.treeResetY * size.x * 0.9f / kTuning.boxSize.x}, tint, true);
  d.PopClip();
  DrawGate(d, min + size * Vec2{0.2f, 0.66f}, size * Vec2{0.3f, 0.16f}, tint, true);
  DrawGate(d, min + size * Vec2{0.5f, 0.66f}, size * Vec2{0.3f, 0.16f}, tint, false);
  DrawLong(d, min + size * Vec2{0.22f, 0.08f}, size * Vec2{0.56f, 0.6f}, tint, true);
}
}  // namespace

// Has to suit the faces chosen in DrawGate: dark ink on the gold panel, white on the night one.
eng::Color GateInk(bool grows) { return grows ? dp::Palette::Ink : eng::Color::White(); }

void Register(eng::Resources& r) {
  // The lambdas fix the side or the kind of gate, which the picture callback has no argument for.
  r.RegisterPicture(kLongRed, [](eng::DrawList& d, Vec2 m, Vec2 s, Color t) { DrawLong(d, m, s, t, true); });
  r.RegisterPicture(kLongBlue, [](eng::DrawList& d, Vec2 m, Vec2 s, Color t) { DrawLong(d, m, s, t, false); });
  r.RegisterPicture(kRoadRed, [](eng::DrawList& d, Vec2 m, Vec2 s, Color t) { DrawRoad(d, m, s, t, true); });
  r.RegisterPicture(kRoadBlue, [](eng::DrawList& d, Vec2 m, Vec2 s, Color t) { DrawRoad(d, m, s, t, false); });
  r.RegisterPicture(kGateGood, [](eng::DrawList& d, Vec2 m, Vec2 s, Color t) { DrawGate(d, m, s, t, true); });
  r.RegisterPicture(kGateBad, [](eng::DrawList& d, Vec2 m, Vec2 s, Color t) { DrawGate(d, m, s, t, false); });
  r.RegisterPicture(kPowerPill, DrawPill);
  r.RegisterPicture(kClash, DrawClash);
  r.RegisterPicture(kSkin, DrawSkin);
}

}  // namespace RoadWarGame::Pictures
