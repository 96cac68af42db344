/*
 * Paints the game's pictures from simple shapes and registers each painter under its resource
 * name. A painter gets the lower corner, the size and a tint, and lays its shapes from back to
 * front, so the order of calls decides what stays visible. Red and blue pieces share one painter
 * and differ only in the Tones bound to it. The tint's alpha goes into the shapes, which lets a
 * picture fade as a whole.
 */
#include "games/pinball/PinballPictures.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "games/pinball/PinballTuning.h"
#include "util/Palette.h"

namespace PinballGame {
namespace {
using eng::Color;
using eng::Vec2;

// The three shades of a side: main fills the face, deep gives edges and shading, and light is used
// only for the rim of a box.
struct Tones {
  Color main, deep, light;
};
constexpr Tones kRed{dp::Palette::Red, dp::Palette::RedDeep, dp::Palette::RedLight};
constexpr Tones kBlue{dp::Palette::Blue, dp::Palette::BlueDeep, dp::Palette::BlueLight};

// Multiplying by the tint makes highlights fade together with the shape below them instead of
// staying bright on a vanishing piece.
Color White(float a, Color tint) { return Color(1, 1, 1, a) * tint; }

/// A glossy tile: a darker lip below, a light rim, the gradient body and a shine on top.
void DrawBox(eng::DrawList& d, Vec2 min, Vec2 size, Color tint, const Tones& t) {
  // Proportions follow the size. For a 100 by 100 box the corner radius is 20, the lip hangs 5
  // below the given rectangle, the rim is 6 wide around an 88 wide body, and the shine covers 16
  // to 84 across and 62 to 82 up.
  const float r = size.x * 0.2f;
  d.RoundRect(min + Vec2{0, -size.y * 0.05f}, size, r, t.deep * tint);
  d.RoundRect(min, size, r, t.light * tint);
  const float inset = size.x * 0.06f;
  d.GradientRect(min + Vec2{inset, inset}, size - Vec2{2 * inset, 2 * inset}, r * 0.75f, t.deep * tint, t.main * tint);
  d.RoundRect(min + Vec2{size.x * 0.16f, size.y * 0.62f}, {size.x * 0.68f, size.y * 0.2f}, size.y * 0.1f, White(0.22f, tint));
}

void DrawBall(eng::DrawList& d, Vec2 min, Vec2 size, Color tint, const Tones& t) {
  const Vec2 c = min + size * 0.5f;
  // The radius comes from the width alone, so the ball fills its rectangle only when that is
  // square. The smaller disc leaves a white rim of 24 percent of the radius.
  const float R = size.x * 0.5f;
  d.Circle(c, R, White(1, tint));
  d.Circle(c, R * 0.76f, t.main * tint);
  d.Circle(c + Vec2{-R * 0.22f, R * 0.24f}, R * 0.26f, White(0.7f, tint));
}

/// A gold token with a white face: it promises more balls, whoever strikes it.
void DrawAddBox(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  const float R = size.x * 0.5f;
  d.Circle(c + Vec2{0, -R * 0.08f}, R, Color::Rgb255(200, 140, 20) * tint);
  d.Circle(c, R, dp::Palette::Gold * tint);
  d.Circle(c, R * 0.78f, dp::Palette::Paper * tint);
  // Eight studs, 45 degrees apart. They sit at 0.89 R, midway across the gold ring that stays
  // visible between 0.78 R and R.
  for (int i = 0; i < 8; ++i)
    d.Circle(c + Vec2::FromAngle(eng::kPi * float(i) / 4) * (R * 0.89f), R * 0.05f, White(0.9f, tint));
}

void DrawBase(eng::DrawList& d, Vec2 min, Vec2 size, Color tint, const Tones& t) {
  const Vec2 c = min + size * 0.5f;
  const float R = size.x * 0.5f;
  d.Circle(c + Vec2{0, -R * 0.08f}, R, dp::Palette::Shadow * tint);
  d.Circle(c, R, White(1, tint));
  d.Circle(c, R * 0.86f, t.deep * tint);
  d.Circle(c, R * 0.58f, t.main * tint);
  // 0.72 R is the middle of the deep band between the main disc at 0.58 R and the band's edge at
  // 0.86 R.
  d.Ring(c, R * 0.72f, R * 0.05f, White(0.35f, tint));
}

void DrawBarrel(eng::DrawList& d, Vec2 min, Vec2 size, Color tint, const Tones& t) {
  const float r = size.x * 0.3f;
  d.RoundRect(min, size, r, t.deep * tint);
  // The white body stops at 96 percent of the height, so the deep tone shows as a thin cap at the
  // muzzle end.
  d.RoundRect(min + Vec2{size.x * 0.12f, 0}, {size.x * 0.76f, size.y * 0.96f}, r * 0.8f, dp::Palette::Paper * tint);
  d.RoundRect(min + Vec2{size.x * 0.12f, size.y * 0.72f}, {size.x * 0.76f, size.y * 0.14f}, r * 0.3f, t.main * tint);
  d.Rect(min + Vec2{size.x * 0.26f, size.y * 0.08f}, {size.x * 0.12f, size.y * 0.56f}, White(0.7f, tint));
}

/// The playfield: a light floor the turn's tint colours, faint column lanes and the middle line.
void DrawField(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  d.RoundRect(min, size, 30, tint);
  // Column positions are in field units; size.x / (2 * fieldHalfWidth) converts them to the
  // picture's width. At the full field width the factor is 1.
  const float lane = kTuning.columnStep * size.x / (2 * kTuning.fieldHalfWidth);
  const Vec2 c = min + size * 0.5f;
  // Stepping by two paints every other column, so painted and bare lanes alternate. The lanes take
  // only the tint's alpha and stay white whatever colour the floor has.
  for (int i = 0; i < kTuning.columnCount; i += 2) {
    const float x = c.x + (kTuning.columnFirst + kTuning.columnStep * float(i)) * size.x / (2 * kTuning.fieldHalfWidth);
    d.Rect({x - lane / 2, min.y + 30}, {lane, size.y - 60}, Color(1, 1, 1, 0.16f * tint.a));
  }
  // Dashes 34 long start every 60 units, which leaves gaps of 26.
  for (float x = min.x + 30; x < min.x + size.x - 30; x += 60)
    d.RoundRect({x, c.y - 5}, {34, 10}, 5, Color(1, 1, 1, 0.75f * tint.a));
}

void DrawFrame(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const float w = kTuning.frameWidth;
  // The path runs half a frame width inside the rectangle, so a stroke centred on it reaches the
  // outer edge without passing it.
  const Vec2 lo = min + Vec2{w / 2, w / 2}, hi = min + size - Vec2{w / 2, w / 2};
  const std::vector<Vec2> outline{lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
  std::vector<Vec2> shadow;
  for (Vec2 p : outline) shadow.push_back(p + Vec2{0, -10});
  d.Polyline(shadow, w, dp::Palette::Shadow * tint, true);
  d.Polyline(outline, w, dp::Palette::Paper * tint, true);
  d.Polyline(outline, w * 0.25f, Color(0, 0, 0, 0.08f * tint.a), true);
}

void DrawSkin(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const float s = size.x;
  // Turns fractions of the emblem into a position; (0.5, 0.5) is its centre.
  auto at = [&](float x, float y) { return min + Vec2{s * x, size.y * y}; };
  d.RoundRect(min, size, s * 0.12f, dp::Palette::Paper * tint);
  d.RoundRect(at(0.06f, 0.5f), {s * 0.88f, size.y * 0.44f}, s * 0.06f, kTuning.blueColor * tint);
  d.RoundRect(at(0.06f, 0.06f), {s * 0.88f, size.y * 0.44f}, s * 0.06f, kTuning.redColor * tint);
  const float b = s * 0.16f;
  // 1 places a box and 0 leaves a gap. Row 0 is the upper one, because y falls by 0.19 per row.
  const int blueCols[2][4] = {{1, 1, 0, 1}, {0, 1, 1, 1}};
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 4; ++col) {
      if (!blueCols[row][col]) continue;
      DrawBox(d, at(0.12f + 0.2f * float(col), 0.76f - 0.19f * float(row)), {b, b}, tint, kBlue);
    }
  DrawBox(d, at(0.32f, 0.3f), {b, b}, tint, kRed);
  DrawBox(d, at(0.52f, 0.3f), {b, b}, tint, kRed);
  DrawAddBox(d, at(0.14f, 0.32f), {b * 0.8f, b * 0.8f}, tint);
  // A red volley on its way up, past its own faded boxes.
  for (int i = 0; i < 4; ++i) {
    // Each ball is 0.075 further right and 0.1 higher than the last, from (0.5, 0.14) to (0.725,
    // 0.44). Half the ball's size is then taken off, since DrawBall expects a corner.
    const Vec2 p = at(0.5f + 0.075f * float(i), 0.14f + 0.1f * float(i));
    DrawBall(d, p - Vec2{s * 0.035f, s * 0.035f}, {s * 0.07f, s * 0.07f}, tint, kRed);
  }
  DrawBase(d, at(0.4f, 0.02f), {s * 0.2f, s * 0.2f}, tint, kRed);
}
}  // namespace

void RegisterPictures(eng::Resources& r) {
  r.RegisterPicture(kBoxRedPicture, [](eng::DrawList& d, Vec2 m, Vec2 s, Color t) { DrawBox(d, m, s, t, kRed); });
  r.RegisterPicture(kBoxBluePicture, [](eng::DrawList& d, Vec2 m, Vec2 s, Color t) { DrawBox(d, m, s, t, kBlue); });
  r.RegisterPicture(kAddBoxPicture, DrawAddBox);
  r.RegisterPicture(kBallRedPicture, [](eng::DrawList& d, Vec2 m, Vec2 s, Color t) { DrawBall(d, m, s, t, kRed); });
  r.RegisterPicture(kBallBluePicture, [](eng::DrawList& d, Vec2 m, Vec2 s, Color t) { DrawBall(d, m, s, t, kBlue); });
  r.RegisterPicture(kBaseRedPicture, [](eng::DrawList& d, Vec2 m, Vec2 s, Color t) { DrawBase(d, m, s, t, kRed); });
  r.RegisterPicture(kBaseBluePicture, [](eng::DrawList& d, Vec2 m, Vec2 s, Color t) { DrawBase(d, m, s, t, kBlue); });
  r.RegisterPicture(kBarrelRedPicture, [](eng::DrawList& d, Vec2 m, Vec2 s, Color t) { DrawBarrel(d, m, s, t, kRed); });
  r.RegisterPicture(kBarrelBluePicture, [](eng::DrawList& d, Vec2 m, Vec2 s, Color t) { DrawBarrel(d, m, s, t, kBlue); });
  r.RegisterPicture(kFieldPicture, DrawField);
  r.RegisterPicture(kFramePicture, DrawFrame);
  r.RegisterPicture(kSkinPicture, DrawSkin);
}

}  // namespace PinballGame
