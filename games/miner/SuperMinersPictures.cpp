/*
 * Draws the miner duel's pictures from plain shapes and registers them under the keys the template
 * asks for. Register hands over one callback per key; a callback gets a box, as its lower-left
 * corner and size, and a tint, and paints from back to front. Most measures are fractions of that
 * box, so a picture scales with its node, and each colour is multiplied by the tint. Nothing is
 * kept between calls: the uneven shapes come from Hash with constant seeds.
 */
#include "games/miner/SuperMinersPictures.h"

#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "util/Palette.h"
#include "util/Sides.h"

namespace SuperMinersGame::Pictures {
namespace {
using eng::Color;
using eng::DrawList;
using eng::Vec2;
namespace P = dp::Palette;

constexpr Color kEarth = Color::Rgb255(104, 72, 52);
constexpr Color kEarthDeep = Color::Rgb255(64, 44, 36);
// In the rock and gold families the deep shade paints the rim, the plain one the body and the
// light one the highlight; DrawLump takes them in that order.
constexpr Color kRock = Color::Rgb255(150, 146, 150);
constexpr Color kRockDeep = Color::Rgb255(96, 92, 100);
constexpr Color kRockLight = Color::Rgb255(196, 194, 198);
constexpr Color kGold = Color::Rgb255(255, 200, 48);
constexpr Color kGoldDeep = Color::Rgb255(206, 138, 20);
constexpr Color kGoldLight = Color::Rgb255(255, 238, 150);
constexpr Color kGem = Color::Rgb255(120, 226, 246);
constexpr Color kGemDeep = Color::Rgb255(40, 150, 200);
constexpr Color kSteel = Color::Rgb255(168, 176, 190);
constexpr Color kSteelDeep = Color::Rgb255(88, 94, 112);
constexpr Color kWood = Color::Rgb255(170, 116, 64);
constexpr Color kWoodDeep = Color::Rgb255(110, 72, 40);

/// A stable pseudo-random number in [0, 1) for i, so a picture looks the same every frame.
float Hash(float i) {
  // The large factor spreads neighbouring inputs far apart and subtracting the floor keeps the
  // fraction, also below zero: -2.3 becomes 0.7.
  const float v = std::sin(i * 12.9898f + 78.233f) * 43758.5453f;
  return v - std::floor(v);
}

// A lumpy outline around c: a rock or a nugget.
std::vector<Vec2> Lump(Vec2 c, Vec2 r, float seed, int n = 11) {
  std::vector<Vec2> pts;
  for (int i = 0; i < n; ++i) {
    const float a = 2 * eng::kPi * float(i) / float(n);
    // The factor runs from 0.84 to 1.04, so a corner may lie 4% outside r. DrawLump's 0.47 allows
    // for that: 0.47 * 1.04 is 0.489 of the size, still under half.
    const float k = 0.84f + 0.2f * Hash(seed + float(i));
    pts.push_back(c + Vec2{r.x * k * std::cos(a), r.y * k * std::sin(a)});
  }
  return pts;
}

// The smaller body is moved up and left, which leaves more of the deep rim showing at the lower
// right. Its seed is 3 further on, so its corner i takes the factor of the rim's corner i + 3 and
// the two contours do not run parallel.
void DrawLump(DrawList& d, Vec2 min, Vec2 size, Color tint, Color deep, Color body, Color light, float seed) {
  const Vec2 c = min + size * 0.5f;
  const Vec2 r = size * 0.47f;
  d.Polygon(Lump(c + Vec2{0, -size.y * 0.04f}, r, seed), P::Shadow * tint);
  d.Polygon(Lump(c, r, seed), deep * tint);
  d.Polygon(Lump(c + Vec2{-size.x * 0.03f, size.y * 0.04f}, r * 0.84f, seed + 3), body * tint);
  d.Ellipse(c + Vec2{-size.x * 0.16f, size.y * 0.18f}, {size.x * 0.12f, size.y * 0.07f}, light * tint);
  d.Circle(c + Vec2{size.x * 0.14f, -size.y * 0.1f}, size.x * 0.05f, deep * tint);
}

// The deep silhouette goes first and shows wherever no facet covers it. For a 100-unit square w
// and h are 48: the widest line lies 14.4 above the centre and the inner facets end 26.4 to each
// side.
void DrawDiamond(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  const float w = size.x * 0.48f, h = size.y * 0.48f;
  const Vec2 top{c.x, c.y + h}, bottom{c.x, c.y - h};
  const Vec2 tl{c.x - w, c.y + h * 0.3f}, tr{c.x + w, c.y + h * 0.3f};
  const Vec2 ul{c.x - w * 0.5f, c.y + h}, ur{c.x + w * 0.5f, c.y + h};
  d.Polygon({ul, ur, tr, bottom, tl}, kGemDeep * tint);
  d.Polygon({ul, ur, {c.x + w * 0.55f, tl.y}, {c.x - w * 0.55f, tl.y}}, kGem * tint);
  d.Polygon({{c.x - w * 0.55f, tl.y}, {c.x + w * 0.55f, tl.y}, bottom}, Color::Rgb255(170, 240, 252) * tint);
  d.Polygon({top + Vec2{-w * 0.2f, 0}, ul, tl, {c.x - w * 0.55f, tl.y}}, Color::Rgb255(210, 250, 255) * tint);
  d.Circle(c + Vec2{w * 0.35f, h * 0.55f}, w * 0.08f, Color::White() * tint);
}

// The tool: a pickaxe on a crate in the game's gold.
void DrawBuff(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  const float r = size.x * 0.46f;
  d.Circle(c + Vec2{0, -size.y * 0.04f}, r, P::Shadow * tint);
  d.Circle(c, r, P::Gold * tint);
  d.Ring(c, r * 0.9f, r * 0.12f, Color::White().WithAlpha(0.8f) * tint);
  d.Line(c + Vec2{-r * 0.45f, -r * 0.5f}, c + Vec2{r * 0.35f, r * 0.4f}, r * 0.16f, kWoodDeep * tint);
  // The steel arc that follows has the same centre and radius but half the width and 0.1 less at
  // each end, so a dark edge is left around it.
  d.Arc(c + Vec2{r * 0.55f, r * 0.05f}, r * 0.62f, r * 0.2f, 1.2f, 2.9f, kSteelDeep * tint);
  d.Arc(c + Vec2{r * 0.55f, r * 0.05f}, r * 0.62f, r * 0.1f, 1.3f, 2.8f, kSteel * tint);
}

// Seeds are fixed per kind, so treasures of one kind share an outline and a big one is no enlarged
// copy of the small one.
void DrawStone(DrawList& d, Vec2 min, Vec2 size, Color tint, EStoneType type) {
  switch (type) {
    case EStoneType::stone: DrawLump(d, min, size, tint, kRockDeep, kRock, kRockLight, 3); break;
    case EStoneType::stoneBig: DrawLump(d, min, size, tint, kRockDeep * Color(0.85f, 0.85f, 0.85f, 1), kRock, kRockLight, 9); break;
    case EStoneType::gold: DrawLump(d, min, size, tint, kGoldDeep, kGold, kGoldLight, 5); break;
    case EStoneType::goldBig: DrawLump(d, min, size, tint, kGoldDeep, kGold, kGoldLight, 14); break;
    case EStoneType::diamond: DrawDiamond(d, min, size, tint); break;
    case EStoneType::buff: DrawBuff(d, min, size, tint); break;
    case EStoneType::idle: break;
  }
}

// The mine from above: dark earth with pebbles and seams, lighter towards each miner's ledge.
void DrawMine(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  // The frame reaches 14 units past the box on each side whatever the size: 988 by 1268 around the
  // template's 960 by 1240.
  d.RoundRect(min + Vec2{-14, -14}, size + Vec2{28, 28}, 40, Color::Rgb255(140, 100, 70) * tint);
  d.Rect(min, size, kEarthDeep * tint);
  d.GradientRect(min, {size.x, size.y * 0.5f}, 0, kEarth * tint, kEarthDeep * tint);
  d.GradientRect(min + Vec2{0, size.y * 0.5f}, {size.x, size.y * 0.5f}, 0, kEarthDeep * tint, kEarth * tint);
  for (int i = 0; i < 70; ++i) {
    // The offsets 0, 100 and 200 keep the inputs for x, y and radius apart over all 70 pebbles;
    // with equal inputs x and y would be tied together and the pebbles would line up on a
    // diagonal.
    const Vec2 p = min + Vec2{size.x * Hash(float(i)), size.y * Hash(float(i) + 100)};
    const float r = 6 + 14 * Hash(float(i) + 200);
    d.Ellipse(p, {r * 1.4f, r}, (i % 3 ? kEarthDeep : Color::Rgb255(128, 92, 66)) * tint);
  }
}

// Only one half is drawn, and BuildClamp mirrors it for the other. Stroking the path twice gives
// the steel its dark outline: at 54 wide the strokes are 19.4 and 10.8.
void DrawClawHalf(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  // The hinge is at the top centre; the hook curls down and inwards towards +x.
  const Vec2 hinge = min + Vec2{size.x * 0.5f, size.y * 0.95f};
  const std::vector<Vec2> arm{hinge, min + Vec2{size.x * 0.1f, size.y * 0.55f}, min + Vec2{size.x * 0.2f, size.y * 0.18f},
                              min + Vec2{size.x * 0.75f, size.y * 0.05f}};
  d.Polyline(arm, size.x * 0.36f, kSteelDeep * tint);
  d.Polyline(arm, size.x * 0.2f, kSteel * tint);
}

void DrawHub(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  d.Circle(c, size.x * 0.5f, kSteelDeep * tint);
  d.Circle(c, size.x * 0.32f, kSteel * tint);
}

// The axle is the box's centre, so a turn about it swings the handle on a circle of 0.42 of the
// width, 46.2 units at the template's 110.
void DrawCrank(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  d.Line(c, c + Vec2{size.x * 0.42f, 0}, size.y * 0.16f, kSteelDeep * tint);
  d.Circle(c + Vec2{size.x * 0.42f, 0}, size.y * 0.14f, kWoodDeep * tint);
  d.Circle(c, size.y * 0.12f, kSteel * tint);
}

// The winch from above with the miner behind it; its player sits at the picture's top.
void DrawMiner(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  // Both already hold the tint, so the shapes below use them as they are; multiplying again would
  // apply it twice.
  const Color side = dp::Sides::Colour(red) * tint, deep = dp::Sides::Deep(red) * tint;
  const float w = size.x, h = size.y;
  // Frame and drum.
  d.RoundRect(min + Vec2{w * 0.08f, h * 0.04f}, {w * 0.84f, h * 0.42f}, h * 0.08f, P::Shadow * tint);
  d.RoundRect(min + Vec2{w * 0.08f, h * 0.08f}, {w * 0.84f, h * 0.4f}, h * 0.08f, deep);
  d.RoundRect(min + Vec2{w * 0.12f, h * 0.12f}, {w * 0.76f, h * 0.32f}, h * 0.06f, side);
  d.RoundRect(min + Vec2{w * 0.22f, h * 0.16f}, {w * 0.56f, h * 0.24f}, h * 0.1f, kWoodDeep * tint);
  // Seven strokes from 0.25 to 0.73 of the width, inside the drum's 0.22 to 0.78.
  for (int i = 0; i < 7; ++i)
    d.Line(min + Vec2{w * (0.25f + 0.08f * float(i)), h * 0.17f}, min + Vec2{w * (0.25f + 0.08f * float(i)), h * 0.39f},
           w * 0.025f, kWood * tint);
  // The miner: shoulders and a helmet with its lamp towards the field.
  const Vec2 head = min + Vec2{w * 0.5f, h * 0.72f};
  d.Ellipse(head + Vec2{0, -h * 0.02f}, {w * 0.3f, h * 0.16f}, deep);
  d.Ellipse(head + Vec2{0, h * 0.02f}, {w * 0.26f, h * 0.13f}, side);
  d.Circle(head + Vec2{-w * 0.26f, -h * 0.06f}, w * 0.06f, Color::Rgb255(240, 204, 160) * tint);
  d.Circle(head + Vec2{w * 0.26f, -h * 0.06f}, w * 0.06f, Color::Rgb255(240, 204, 160) * tint);
  d.Circle(head, w * 0.15f, P::Gold * tint);
  d.Circle(head + Vec2{0, h * 0.02f}, w * 0.1f, Color::Rgb255(255, 222, 110) * tint);
  d.Circle(head + Vec2{0, -h * 0.1f}, w * 0.05f, Color::White() * tint);
  // Comes after the lamp because it is half transparent: the white shows through, and the wider
  // ellipse leaves a glow on both sides.
  d.Ellipse(head + Vec2{0, -h * 0.1f}, {w * 0.07f, h * 0.025f}, Color(1, 1, 0.8f, 0.5f) * tint);
}

void DrawSkin(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  d.GradientRect(min, size, size.x * 0.16f, kEarthDeep * tint, kEarth * tint);
  DrawLump(d, min + size * Vec2{0.52f, 0.14f}, size * 0.34f, tint, kGoldDeep, kGold, kGoldLight, 5);
  DrawDiamond(d, min + size * Vec2{0.14f, 0.2f}, size * 0.2f, tint);
  const Vec2 top = min + size * Vec2{0.36f, 0.9f};
  const Vec2 claw = min + size * Vec2{0.58f, 0.5f};
  d.Line(top, claw, size.x * 0.03f, Color::Rgb255(60, 50, 46) * tint);
  d.Circle(top, size.x * 0.07f, P::Red * tint);
  // The hook's centre is pushed past the claw along the rope's direction by 0.12 of its length,
  // from (0.58, 0.5) to about (0.606, 0.452) of the emblem, so it follows when either end is
  // moved.
  d.Arc(claw + (claw - top) * 0.12f, size.x * 0.11f, size.x * 0.04f, 3.6f, 6.2f, kSteel * tint);
  d.Circle(claw, size.x * 0.035f, kSteelDeep * tint);
}

}  // namespace

std::string Miner(bool red) { return std::string("GameAssets/SuperMinersGame/Miner") + (red ? "Red" : "Blue"); }
std::string Stone(EStoneType type) { return std::string("GameAssets/SuperMinersGame/") + StoneName(type); }

void Register(eng::Resources& r) {
  r.RegisterPicture(kSkin, DrawSkin);
  r.RegisterPicture(kMine, DrawMine);
  r.RegisterPicture(kClawHalf, DrawClawHalf);
  r.RegisterPicture(kHub, DrawHub);
  r.RegisterPicture(kCrank, DrawCrank);
  // The side is captured by value, since the loop variable ends with its iteration while the
  // callback is used later.
  for (bool red : {true, false})
    r.RegisterPicture(Miner(red), [red](DrawList& d, Vec2 min, Vec2 size, Color tint) { DrawMiner(d, min, size, tint, red); });
  // A new kind needs an entry here, a case in DrawStone and a name in StoneName; idle has no
  // picture.
  for (EStoneType t : {EStoneType::stone, EStoneType::stoneBig, EStoneType::gold, EStoneType::goldBig,
                       EStoneType::diamond, EStoneType::buff})
    r.RegisterPicture(Stone(t), [t](DrawList& d, Vec2 min, Vec2 size, Color tint) { DrawStone(d, min, size, tint, t); });
}

}  // namespace SuperMinersGame::Pictures
