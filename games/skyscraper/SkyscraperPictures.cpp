/*
 * Draws the game's pictures from plain shapes and registers each drawing function under its name.
 * A function gets the lower-left corner and size of its box and a tint, and works with y pointing
 * up; later shapes cover earlier ones, so the order of calls is the layering. Shared helpers take
 * the side, stage or colours as arguments, and thin wrappers fix those so that the registered
 * functions all have the same parameters. Nothing is kept between frames: variety comes from Hash,
 * which gives the same result for the same input.
 */
#include "games/skyscraper/SkyscraperPictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "util/Palette.h"

namespace SkyscraperGame {
namespace {
using eng::Color;
using eng::DrawList;
using eng::Vec2;
namespace P = dp::Palette;

// Most colours come in pairs, where the Deep one is the darker shade for edges, gradients and
// parts lying behind.
constexpr Color kSteel = Color::Rgb255(96, 104, 128);
constexpr Color kSteelDeep = Color::Rgb255(58, 62, 84);
constexpr Color kCrane = Color::Rgb255(255, 190, 40);
constexpr Color kCraneDeep = Color::Rgb255(214, 136, 20);
constexpr Color kGrass = Color::Rgb255(96, 178, 86);
constexpr Color kGrassDeep = Color::Rgb255(58, 132, 64);
constexpr Color kSoil = Color::Rgb255(142, 96, 62);
constexpr Color kSoilDeep = Color::Rgb255(86, 56, 40);
constexpr Color kConcrete = Color::Rgb255(196, 196, 204);
constexpr Color kConcreteDeep = Color::Rgb255(136, 138, 152);
constexpr Color kGlass = Color::Rgb255(200, 232, 255);
constexpr Color kGlassDeep = Color::Rgb255(120, 170, 220);
constexpr Color kRope = Color::Rgb255(52, 48, 60);

/// A stable pseudo-random number in [0, 1) for index i, so pictures look the same every frame.
float Hash(float i) {
  // Subtracting the floor also brings negative values into range: -2.3 becomes 0.7.
  const float v = std::sin(i * 12.9898f + 4.1414f) * 43758.5453f;
  return v - std::floor(v);
}

// The wrappers fill this by position, so the order of the fields matters.
struct SkyTones {
  Color top, bottom, sun, city, cityLit;
};

// All parts scale with r. They overlap, so a translucent colour comes out denser where they meet.
void DrawCloud(DrawList& d, Vec2 c, float r, Color col) {
  d.Ellipse(c + Vec2{0, -r * 0.2f}, {r * 1.9f, r * 0.55f}, col);
  d.Circle(c + Vec2{-r * 0.7f, 0}, r * 0.6f, col);
  d.Circle(c + Vec2{0.1f * r, r * 0.25f}, r * 0.8f, col);
  d.Circle(c + Vec2{r * 0.9f, 0}, r * 0.55f, col);
}

// A city far away along the bottom of the sky, revealed as the ground sinks.
void DrawSkyline(DrawList& d, Vec2 min, Vec2 size, const SkyTones& s, Color tint, float seed) {
  // Starts a little outside the left edge and goes on until the right edge is passed, so the last
  // building may reach beyond the box.
  float x = min.x - 20;
  for (int i = 0; x < min.x + size.x; ++i) {
    // Each building takes a step of 70 to 160 and is drawn 8 narrower, which leaves a gap to the
    // next one.
    const float w = 70 + 90 * Hash(seed + float(i));
    // Between 12% and 42% of the height; the offset of 40 keeps height from following the same
    // random numbers as width.
    const float h = size.y * (0.12f + 0.3f * Hash(seed + 40 + float(i)));
    d.Rect({x, min.y}, {w - 8, h}, s.city * tint);
    // Windows sit on a grid of 26 by 38, and a bit under half are lit. The choice hangs on their
    // position, so drawing in a box at another place lights other windows.
    for (float wy = min.y + 24; wy < min.y + h - 20; wy += 38)
      for (float wx = x + 12; wx < x + w - 26; wx += 26)
        if (Hash(wx * 0.37f + wy) > 0.55f) d.Rect({wx, wy}, {12, 18}, s.cityLit * tint);
    x += w;
  }
}

void DrawSky(DrawList& d, Vec2 min, Vec2 size, Color tint, const SkyTones& s, float seed) {
  d.GradientRect(min, size, 0, s.bottom * tint, s.top * tint);
  // The seed puts the sun between 20% and 80% of the width, at a fixed height.
  const Vec2 sun = min + Vec2{size.x * (0.2f + 0.6f * Hash(seed)), size.y * 0.62f};
  // Two faint discs form the glow around the sun. They take only the alpha of the tint, not its
  // colour.
  d.Circle(sun, 150, s.sun.WithAlpha(0.18f * tint.a));
  d.Circle(sun, 105, s.sun.WithAlpha(0.3f * tint.a));
  d.Circle(sun, 72, s.sun * tint);
  const Color cloud(1, 1, 1, 0.75f * tint.a);
  // Each cloud keeps to its own stretch of the sky: the first lies at 10% to 20% of the width, the
  // last at 85% to 95%.
  for (int i = 0; i < 4; ++i) {
    const Vec2 at = min + Vec2{size.x * (0.1f + 0.25f * float(i) + 0.1f * Hash(seed + float(i))),
                               size.y * (0.35f + 0.4f * Hash(seed + 9 + float(i)))};
    DrawCloud(d, at, 46 + 30 * Hash(seed + 20 + float(i)), cloud);
  }
  // Drawn last, so the city stands in front of the sun and the clouds.
  DrawSkyline(d, min, {size.x, size.y * 0.9f}, s, tint, seed);
}

void DrawSkyRed(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  // The seed, 1 here and 7 for blue, gives each side its own sun, clouds and skyline.
  DrawSky(d, min, size, tint,
          {P::RedDeep, Color::Rgb255(255, 196, 150), Color::Rgb255(255, 236, 170), Color::Rgb255(196, 92, 104, 0.75f),
           Color::Rgb255(255, 222, 150, 0.8f)},
          1);
}

void DrawSkyBlue(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  DrawSky(d, min, size, tint,
          {P::BlueDeep, Color::Rgb255(176, 220, 250), Color::Rgb255(255, 250, 220), Color::Rgb255(84, 120, 190, 0.75f),
           Color::Rgb255(230, 244, 255, 0.8f)},
          7);
}

// Grass along the top edge, then layers of soil with stones, deep enough to sink out of view.
void DrawGround(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const float top = min.y + size.y;
  // The soil ends 30 below the top and the dark grass strip reaches 40 down, so they overlap and
  // no seam shows.
  d.GradientRect(min, {size.x, size.y - 30}, 0, kSoilDeep * tint, kSoil * tint);
  for (int i = 0; i < 40; ++i) {
    // The offset of 100 separates y from x; with the same input the stones would lie on a
    // diagonal. Their centres stay 60 or more below the top, under the grass.
    const Vec2 at = min + Vec2{size.x * Hash(float(i)), (size.y - 60) * Hash(float(i) + 100)};
    d.Ellipse(at, {14 + 16 * Hash(float(i) + 7), 9 + 8 * Hash(float(i) + 8)}, kSoilDeep.WithAlpha(0.55f * tint.a));
  }
  d.Rect({min.x, top - 40}, {size.x, 40}, kGrassDeep * tint);
  d.Rect({min.x, top - 30}, {size.x, 30}, kGrass * tint);
  // The tips of the tufts rise 16 to 24 above the box, so the picture is a little taller than its
  // size.
  for (float x = min.x + 10; x < min.x + size.x; x += 34)
    d.Polygon({{x, top - 4}, {x + 10, top + 16 + 8 * Hash(x)}, {x + 20, top - 4}}, kGrass * tint);
}

// Concrete with a band of warning stripes along its top.
void DrawPlinth(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  d.RoundRect(min + Vec2{0, -6}, size, 8, P::Shadow * tint);
  d.GradientRect(min, size, 6, kConcreteDeep * tint, kConcrete * tint);
  const float band = size.y * 0.34f;
  const Vec2 b{min.x + 6, min.y + size.y - band - 6};
  d.Rect(b, {size.x - 12, band}, kCrane * tint);
  // A stripe is 0.8 bands wide and leans right by as much, and the step of 1.6 leaves an equal
  // gap: a band 40 high has stripes 32 wide, 64 apart. Starting one band early lets a leaning
  // stripe enter at the left end.
  for (float x = b.x - band; x < b.x + size.x - 12; x += band * 1.6f) {
    std::vector<Vec2> stripe{{std::max(x, b.x), b.y},
                             {std::min(x + band * 0.8f, b.x + size.x - 12), b.y},
                             {std::min(x + band * 1.6f, b.x + size.x - 12), b.y + band},
                             {std::max(x + band * 0.8f, b.x), b.y + band}};
    d.Polygon(stripe, P::Ink * tint);
  }
}

// A lattice jib: two chords joined by diagonals, with hangers running up out of view.
void DrawJib(DrawList& d, Vec2 min, Vec2 size, Color tint, bool hangers) {
  const float chord = 14, bottom = min.y + 8, top = min.y + size.y - 22;
  // The hangers run 200 above the box, which suits a crane at the top of the view but not the
  // emblem.
  if (hangers)
    for (float x : {min.x + size.x * 0.2f, min.x + size.x * 0.8f})
      d.Line({x, top}, {x + 60, min.y + size.y + 200}, 8, kSteelDeep * tint);
  d.Rect({min.x, bottom - 10}, {size.x, 10}, P::Shadow * tint);
  const float step = 70;
  // The extra 1 keeps rounding from dropping the last bay. Only whole bays are drawn: a width of
  // 1000 gets 14 bays over 980, and the last 20 have chords alone.
  for (float x = min.x; x + step <= min.x + size.x + 1; x += step) {
    d.Line({x, bottom}, {x + step / 2, top}, 7, kCraneDeep * tint);
    d.Line({x + step / 2, top}, {x + step, bottom}, 7, kCraneDeep * tint);
  }
  // The chords come after the diagonals to cover their ends.
  d.RoundRect({min.x, bottom - chord / 2}, {size.x, chord}, chord / 2, kCrane * tint);
  d.RoundRect({min.x, top - chord / 2}, {size.x, chord}, chord / 2, kCrane * tint);
  d.Rect({min.x, top + chord / 2}, {size.x, 4}, Color(1, 1, 1, 0.35f * tint.a));
}

void DrawCraneJib(DrawList& d, Vec2 min, Vec2 size, Color tint) { DrawJib(d, min, size, tint, true); }

void DrawTrolley(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  d.RoundRect(min + Vec2{4, 0}, {size.x - 8, size.y * 0.7f}, 10, kSteelDeep * tint);
  d.RoundRect(min + Vec2{10, 6}, {size.x - 20, size.y * 0.7f - 12}, 7, kSteel * tint);
  for (float sx : {-1.f, 1.f}) {
    // The wheel centres lie at 78% of the height with a radius of 20%, so the wheels end just
    // below the top of the box.
    d.Circle(c + Vec2{sx * size.x * 0.28f, size.y * 0.28f}, size.y * 0.2f, P::Ink * tint);
    d.Circle(c + Vec2{sx * size.x * 0.28f, size.y * 0.28f}, size.y * 0.08f, kConcrete * tint);
  }
}

// The cable from the trolley and the hook block at its end; the hook's tip is at the bottom.
void DrawHook(DrawList& d, Vec2 min, Vec2 size, Color tint, Color body, Color deep) {
  const float cx = min.x + size.x / 2;
  // The block fills 30% to 72% of the height; the cables take the space above it and the hook the
  // space below.
  const float block = size.y * 0.42f;
  const Vec2 bmin{min.x + size.x * 0.15f, min.y + size.y * 0.3f};
  d.Line({cx - 8, bmin.y + block}, {cx - 8, min.y + size.y}, 4, kRope * tint, false);
  d.Line({cx + 8, bmin.y + block}, {cx + 8, min.y + size.y}, 4, kRope * tint, false);
  d.RoundRect(bmin + Vec2{0, -4}, {size.x * 0.7f, block}, 12, P::Shadow * tint);
  d.RoundRect(bmin, {size.x * 0.7f, block}, 12, deep * tint);
  d.RoundRect(bmin + Vec2{6, 6}, {size.x * 0.7f - 12, block - 12}, 8, body * tint);
  d.Circle({cx, bmin.y + block * 0.5f}, block * 0.22f, kCrane * tint);
  // The arc passes through its lowest point and stays open at the top; its centre line comes down
  // to 2% of the height.
  d.Arc({cx + 10, min.y + size.y * 0.14f}, size.y * 0.12f, 9, eng::kPi * 0.9f, eng::kPi * 2.2f, kSteelDeep * tint);
  d.Line({cx, bmin.y}, {cx, min.y + size.y * 0.16f}, 9, kSteelDeep * tint);
}

void DrawHookRed(DrawList& d, Vec2 min, Vec2 size, Color tint) { DrawHook(d, min, size, tint, P::Red, P::RedDeep); }
void DrawHookBlue(DrawList& d, Vec2 min, Vec2 size, Color tint) { DrawHook(d, min, size, tint, P::Blue, P::BlueDeep); }

// Two ropes from the hook's tip (top centre) down to the corners of the hanging block.
void DrawSling(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 tip{min.x + size.x / 2, min.y + size.y};
  d.Line(tip, {min.x + 10, min.y}, 5, kRope * tint);
  d.Line(tip, {min.x + size.x - 10, min.y}, 5, kRope * tint);
}

// A steel column between the two sides, riveted.
void DrawGirder(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  d.Rect(min, size, kSteelDeep * tint);
  d.Rect(min + Vec2{size.x * 0.3f, 0}, {size.x * 0.4f, size.y}, kSteel * tint);
  // Rivets sit in the middle of the dark margins, which are each 30% of the width.
  for (float y = min.y + 30; y < min.y + size.y; y += 60)
    for (float x : {min.x + size.x * 0.15f, min.x + size.x * 0.85f}) d.Circle({x, y}, 5, kConcrete * tint);
}

struct HouseLook {
  Color wall, wallDeep, trim, window, windowDeep;
};

// The stage indexes arrays of three without a check, so it must be 0, 1 or 2.
HouseLook Look(bool red, int stage) {
  const Color wall[2][3] = {{P::RedDeep, P::Red, P::RedLight}, {P::BlueDeep, P::Blue, P::BlueLight}};
  const Color trim[3] = {P::Paper, P::Paper, P::Gold};
  HouseLook look;
  look.wall = wall[red ? 0 : 1][stage];
  look.wallDeep = Color::Lerp(look.wall, P::Ink, 0.35f);
  look.trim = trim[stage];
  look.window = stage == 0 ? Color::Rgb255(255, 226, 150) : kGlass;
  look.windowDeep = stage == 0 ? Color::Rgb255(230, 170, 80) : kGlassDeep;
  return look;
}

// One storey: a wall with a cornice, its stage's windows and a shadow line under the floor.
// Stage 0 is brick with paned windows, stage 1 an office of tall glass, stage 2 a penthouse
// with a gilded rail.
void DrawHouse(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red, int stage) {
  const HouseLook k = Look(red, stage);
  const float W = size.x, H = size.y;
  d.RoundRect(min, size, 6, k.wallDeep * tint);
  // The wall stops 14 below the top, where the cornice drawn next covers its edge.
  d.GradientRect(min + Vec2{5, 8}, {W - 10, H - 22}, 4, k.wall * tint, Color::Lerp(k.wall, Color::White(), 0.12f) * tint);
  if (stage == 0)
    for (float y = min.y + 20; y < min.y + H - 20; y += 16) d.Rect({min.x + 5, y}, {W - 10, 2}, k.wallDeep.WithAlpha(0.35f * tint.a));
  d.RoundRect({min.x - 2, min.y + H - 16}, {W + 4, 14}, 4, k.trim * tint);
  d.Rect({min.x + 5, min.y + 6}, {W - 10, 5}, P::Shadow * tint);
  const int count = stage == 2 ? 4 : 3;
  const float gap = stage == 1 ? 8 : 16, side = stage == 1 ? 12 : 18;
  // The windows share what the margins and gaps leave. In a box 240 wide, stage 0 gets (240 - 36 -
  // 32) / 3, about 57, and stage 2 gets (240 - 36 - 48) / 4 = 39.
  const float ww = (W - 2 * side - gap * float(count - 1)) / float(count), wh = H - 62;
  for (int i = 0; i < count; ++i) {
    const Vec2 wmin{min.x + side + float(i) * (ww + gap), min.y + 26};
    d.RoundRect(wmin + Vec2{-4, -4}, {ww + 8, wh + 8}, 5, k.trim * tint);
    d.GradientRect(wmin, {ww, wh}, 3, k.windowDeep * tint, k.window * tint);
    d.Line(wmin + Vec2{ww * 0.2f, wh * 0.35f}, wmin + Vec2{ww * 0.55f, wh * 0.85f}, 5, Color(1, 1, 1, 0.45f * tint.a));
    if (stage == 0) {
      // Two crossing bars split the window into four panes.
      d.Rect(wmin + Vec2{ww / 2 - 2, 0}, {4, wh}, k.trim * tint);
      d.Rect(wmin + Vec2{0, wh / 2 - 2}, {ww, 4}, k.trim * tint);
      d.RoundRect(wmin + Vec2{-8, -10}, {ww + 16, 8}, 3, k.trim * tint);  // the sill
    }
  }
  if (stage == 2) {
    // The posts and rail overlap the lower part of the windows, so they have to be drawn after
    // them.
    for (float x = min.x + 10; x < min.x + W - 8; x += 18) d.Rect({x, min.y + 12}, {4, 22}, P::Gold * tint);
    d.Rect({min.x + 6, min.y + 32}, {W - 12, 5}, P::Gold * tint);
  }
}

// Side and stage are template arguments because a registered function has no parameter for them.
template <bool Red, int Stage>
void DrawHouseOf(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  DrawHouse(d, min, size, tint, Red, Stage);
}

// Draws a picture made for the game's own sizes at scale k, its box's lower-left at `at`.
template <class Draw>
void Scaled(DrawList& d, Vec2 at, float k, Draw draw) {
  // The current transform is kept as the outer one, so the picture still follows its surroundings.
  // Scaling this way also shrinks fixed measures such as line widths and insets, which a smaller
  // size alone would not.
  d.PushTransform(d.transform() * eng::Affine::Trs(at, 0, {k, k}));
  draw();
  d.PopTransform();
}

// The list emblem: a red tower and a blue one, and a crane lowering the next blue block.
void DrawSkin(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  d.RoundRect(min, size, size.x * 0.12f, P::Paper * tint);
  d.GradientRect(min + size * 0.04f, size * 0.92f, size.x * 0.1f, Color::Rgb255(176, 220, 250) * tint,
                 P::BlueLight * tint);
  // One u is 1% of the width and serves for heights too, so the layout expects a square box. At a
  // width of 200, u is 2 and a block comes out 56 wide and about 33 high.
  const float u = size.x / 100, k = 28 * u / 240;  // a block is 28 wide
  const float ground = min.y + 16 * u, storey = 142 * k;
  d.RoundRect({min.x + 4 * u, min.y + 4 * u}, {92 * u, 12 * u}, 4 * u, kGrass * tint);
  // The loop index is also the stage, so each storey shows the next look.
  for (int i = 0; i < 3; ++i)
    Scaled(d, {min.x + 14 * u, ground + storey * float(i)}, k, [&] { DrawHouse(d, {}, {240, 142}, tint, true, i); });
  for (int i = 0; i < 2; ++i)
    Scaled(d, {min.x + 58 * u, ground + storey * float(i)}, k, [&] { DrawHouse(d, {}, {240, 142}, tint, false, i); });
  // The hanging block floats 8 u above the second blue storey, and the rope runs from the jib to
  // the block's top.
  const float jib = min.y + 84 * u, hanging = ground + storey * 2 + 8 * u;
  d.Line({min.x + 72 * u, jib}, {min.x + 72 * u, hanging + storey}, 1.2f * u, kRope * tint);
  Scaled(d, {min.x + 58 * u, hanging}, k, [&] { DrawHouse(d, {}, {240, 142}, tint, false, 2); });
  // A jib 1000 long is scaled to 84 u. Hangers are off because they would stick out of the
  // emblem's top.
  Scaled(d, {min.x + 8 * u, jib}, 84 * u / 1000, [&] { DrawJib(d, {}, {1000, 70}, tint, false); });
}
}  // namespace

// For example, true and 2 give "GameAssets/SkyscraperGame/HouseRed2". A stage outside 0 to 2 gives
// a name that RegisterPictures doesn't register.
std::string HousePicture(bool isRed, int stage) {
  return std::string("GameAssets/SkyscraperGame/House") + (isRed ? "Red" : "Blue") + std::to_string(stage);
}

void RegisterPictures(eng::Resources& r) {
  r.RegisterPicture(kSkyRedPicture, DrawSkyRed);
  r.RegisterPicture(kSkyBluePicture, DrawSkyBlue);
  r.RegisterPicture(kGroundPicture, DrawGround);
  r.RegisterPicture(kPlinthPicture, DrawPlinth);
  r.RegisterPicture(kJibPicture, DrawCraneJib);
  r.RegisterPicture(kTrolleyPicture, DrawTrolley);
  r.RegisterPicture(kHookRedPicture, DrawHookRed);
  r.RegisterPicture(kHookBluePicture, DrawHookBlue);
  r.RegisterPicture(kSlingPicture, DrawSling);
  r.RegisterPicture(kGirderPicture, DrawGirder);
  r.RegisterPicture(kSkinPicture, DrawSkin);
  // The arguments of the name and of the template must agree, or a block would show another side
  // or stage.
  r.RegisterPicture(HousePicture(true, 0), DrawHouseOf<true, 0>);
  r.RegisterPicture(HousePicture(true, 1), DrawHouseOf<true, 1>);
  r.RegisterPicture(HousePicture(true, 2), DrawHouseOf<true, 2>);
  r.RegisterPicture(HousePicture(false, 0), DrawHouseOf<false, 0>);
  r.RegisterPicture(HousePicture(false, 1), DrawHouseOf<false, 1>);
  r.RegisterPicture(HousePicture(false, 2), DrawHouseOf<false, 2>);
}

}  // namespace SkyscraperGame
