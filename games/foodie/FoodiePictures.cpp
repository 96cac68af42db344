/*
 * Draws the minigame's pictures from simple shapes and registers them by path. Each food is a
 * function that works in unit coordinates, with y growing upward, and a Box maps them onto the
 * target rectangle. The kFoods table joins names to these functions, and both the path list and
 * the registration are built from it with the same prefix, so a listed food has a picture. The
 * plate, the tip and the emblem take the rectangle directly and are registered under fixed paths.
 */
#include "games/foodie/FoodiePictures.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "util/Palette.h"

namespace FoodieGame {
namespace {
using eng::Color;
using eng::DrawList;
using eng::Vec2;

constexpr const char* kFoodPrefix = "GameAssets/FoodieGame/";

// Pictures are drawn in a unit box and mapped onto the box they are given.
struct Box {
  Vec2 min, size;
  Color tint;
  // With min (100, 50) and size (200, 200), P(0.5, 0.25) gives (200, 100).
  Vec2 P(float x, float y) const { return {min.x + x * size.x, min.y + y * size.y}; }
  // Lengths follow the width alone, which keeps circles round. In a box that isn't square,
  // positions stretch but shapes don't, so the foods expect a square one.
  float L(float v) const { return v * size.x; }
  // A colour passed on without this would ignore the tint the caller asked for.
  Color C(Color c) const { return c * tint; }
};

constexpr Color kOutline = Color::Rgb255(60, 40, 48);

void Apple(DrawList& d, const Box& b) {
  d.Line(b.P(0.5f, 0.72f), b.P(0.54f, 0.9f), b.L(0.05f), b.C(Color::Rgb255(110, 70, 40)));
  d.Polygon({b.P(0.55f, 0.8f), b.P(0.75f, 0.92f), b.P(0.82f, 0.84f), b.P(0.64f, 0.76f)}, b.C(Color::Rgb255(90, 180, 70)));
  // Both outline circles come before both red ones. Drawn lobe by lobe, the second outline would
  // cut a dark line across the first lobe.
  d.Circle(b.P(0.38f, 0.45f), b.L(0.3f), b.C(kOutline));
  d.Circle(b.P(0.62f, 0.45f), b.L(0.3f), b.C(kOutline));
  d.Circle(b.P(0.38f, 0.45f), b.L(0.27f), b.C(Color::Rgb255(235, 60, 60)));
  d.Circle(b.P(0.62f, 0.45f), b.L(0.27f), b.C(Color::Rgb255(235, 60, 60)));
  d.Ellipse(b.P(0.34f, 0.56f), {b.L(0.07f), b.L(0.11f)}, b.C(Color(1, 1, 1, 0.6f)));
}

void Fly(DrawList& d, const Box& b) {
  const Color wing(0.8f, 0.93f, 1, 0.8f);
  d.Ellipse(b.P(0.3f, 0.62f), {b.L(0.2f), b.L(0.13f)}, b.C(wing));
  d.Ellipse(b.P(0.7f, 0.62f), {b.L(0.2f), b.L(0.13f)}, b.C(wing));
  // The body follows the wings so that it covers their inner ends: the wings reach x = 0.5, while
  // the body starts at 0.33.
  d.Ellipse(b.P(0.5f, 0.42f), {b.L(0.17f), b.L(0.24f)}, b.C(Color::Rgb255(50, 56, 70)));
  d.Circle(b.P(0.5f, 0.7f), b.L(0.14f), b.C(Color::Rgb255(50, 56, 70)));
  d.Circle(b.P(0.43f, 0.74f), b.L(0.06f), b.C(Color::Rgb255(220, 50, 50)));
  d.Circle(b.P(0.57f, 0.74f), b.L(0.06f), b.C(Color::Rgb255(220, 50, 50)));
  for (float y : {0.36f, 0.46f}) d.Line(b.P(0.36f, y), b.P(0.64f, y), b.L(0.03f), b.C(Color::Rgb255(110, 120, 140)));
}

void Donut(DrawList& d, const Box& b) {
  const Vec2 c = b.P(0.5f, 0.5f);
  d.Ring(c, b.L(0.28f), b.L(0.26f), b.C(Color::Rgb255(200, 140, 80)));
  // Shares the radius of the ring below but is narrower, so the dough shows around the icing.
  d.Ring(c, b.L(0.28f), b.L(0.18f), b.C(Color::Rgb255(255, 130, 180)));
  const Color sprinkles[] = {Color::Rgb255(255, 240, 90), Color::Rgb255(90, 200, 255), Color::White()};
  for (int i = 0; i < 9; ++i) {
    // Nine steps of 0.7 rad run from 0 to 5.6, short of a full turn of about 6.28, so the last
    // sprinkle doesn't land on the first.
    const float a = 0.7f * float(i);
    const Vec2 p = c + Vec2::FromAngle(a) * b.L(0.28f);
    d.Line(p, p + Vec2::FromAngle(a + 1.2f) * b.L(0.05f), b.L(0.025f), b.C(sprinkles[i % 3]));
  }
}

void Cherry(DrawList& d, const Box& b) {
  const Color stem = Color::Rgb255(90, 140, 50);
  // The stems meet at (0.55, 0.85) under the leaf. Their lower ends lie inside the cherries, which
  // are drawn later and hide them.
  d.Line(b.P(0.32f, 0.38f), b.P(0.55f, 0.85f), b.L(0.04f), b.C(stem));
  d.Line(b.P(0.7f, 0.34f), b.P(0.55f, 0.85f), b.L(0.04f), b.C(stem));
  d.Polygon({b.P(0.55f, 0.85f), b.P(0.74f, 0.92f), b.P(0.84f, 0.8f), b.P(0.66f, 0.78f)}, b.C(Color::Rgb255(90, 180, 70)));
  for (Vec2 c : {b.P(0.32f, 0.3f), b.P(0.7f, 0.27f)}) {
    d.Circle(c, b.L(0.19f), b.C(kOutline));
    d.Circle(c, b.L(0.165f), b.C(Color::Rgb255(200, 20, 50)));
    d.Circle(c + Vec2{-b.L(0.06f), b.L(0.06f)}, b.L(0.045f), b.C(Color(1, 1, 1, 0.6f)));
  }
}

void IceCream(DrawList& d, const Box& b) {
  d.Polygon({b.P(0.3f, 0.5f), b.P(0.7f, 0.5f), b.P(0.5f, 0.05f)}, b.C(Color::Rgb255(220, 160, 90)));
  d.Line(b.P(0.38f, 0.42f), b.P(0.6f, 0.22f), b.L(0.02f), b.C(Color::Rgb255(170, 110, 50)));
  d.Line(b.P(0.62f, 0.42f), b.P(0.4f, 0.22f), b.L(0.02f), b.C(Color::Rgb255(170, 110, 50)));
  // The lower scoop reaches down to 0.6 - 0.22 = 0.38 and so covers the cone's flat top at 0.5; it
  // has to be drawn after the cone.
  d.Circle(b.P(0.5f, 0.6f), b.L(0.22f), b.C(Color::Rgb255(255, 170, 200)));
  d.Circle(b.P(0.5f, 0.78f), b.L(0.15f), b.C(Color::Rgb255(250, 245, 225)));
  d.Circle(b.P(0.5f, 0.95f), b.L(0.05f), b.C(Color::Rgb255(220, 30, 60)));
}

void Mushroom(DrawList& d, const Box& b) {
  d.RoundRect(b.P(0.38f, 0.1f), {b.L(0.24f), b.L(0.36f)}, b.L(0.08f), b.C(Color::Rgb255(240, 230, 200)));
  // Angles 0 to pi give the upper half of a disc. The purple half is 0.04 smaller and sits 0.02
  // higher, which leaves an outline along the curve and under the flat edge.
  d.Pie(b.P(0.5f, 0.42f), b.L(0.4f), 0, eng::kPi, b.C(kOutline));
  d.Pie(b.P(0.5f, 0.44f), b.L(0.36f), 0, eng::kPi, b.C(Color::Rgb255(150, 60, 200)));
  for (Vec2 p : {b.P(0.35f, 0.58f), b.P(0.58f, 0.68f), b.P(0.7f, 0.52f), b.P(0.46f, 0.5f)})
    d.Circle(p, b.L(0.05f), b.C(Color::Rgb255(190, 255, 80)));
  d.Circle(b.P(0.44f, 0.28f), b.L(0.03f), b.C(kOutline));
  d.Circle(b.P(0.56f, 0.28f), b.L(0.03f), b.C(kOutline));
}

// Unlike the food functions, this takes a centre and radius already mapped to the target and
// colours already tinted, so the caller applies P, L and C. Offsets are multiples of r, so the
// skull scales as a whole.
void Skull(DrawList& d, Vec2 c, float r, Color bone, Color hole) {
  d.Circle(c + Vec2{0, r * 0.15f}, r, bone);
  d.RoundRect(c + Vec2{-r * 0.5f, -r * 0.85f}, {r, r * 0.7f}, r * 0.15f, bone);
  d.Circle(c + Vec2{-r * 0.4f, r * 0.1f}, r * 0.26f, hole);
  d.Circle(c + Vec2{r * 0.4f, r * 0.1f}, r * 0.26f, hole);
  d.Polygon({c + Vec2{0, -r * 0.15f}, c + Vec2{-r * 0.12f, -r * 0.38f}, c + Vec2{r * 0.12f, -r * 0.38f}}, hole);
}

void Poison(DrawList& d, const Box& b) {
  const Color glass = Color::Rgb255(90, 200, 90);
  d.RoundRect(b.P(0.2f, 0.05f), {b.L(0.6f), b.L(0.6f)}, b.L(0.2f), b.C(kOutline));
  d.RoundRect(b.P(0.23f, 0.08f), {b.L(0.54f), b.L(0.54f)}, b.L(0.18f), b.C(glass));
  // The parts overlap to avoid gaps: the neck starts at 0.6, below the glass top at 0.62, and the
  // cork at 0.78, below the neck's end at 0.8.
  d.Rect(b.P(0.4f, 0.6f), {b.L(0.2f), b.L(0.2f)}, b.C(glass));
  d.RoundRect(b.P(0.37f, 0.78f), {b.L(0.26f), b.L(0.14f)}, b.L(0.04f), b.C(Color::Rgb255(160, 100, 60)));
  Skull(d, b.P(0.5f, 0.34f), b.L(0.16f), b.C(Color::White()), b.C(kOutline));
}

void Bomb(DrawList& d, const Box& b) {
  d.Circle(b.P(0.45f, 0.42f), b.L(0.34f), b.C(Color::Rgb255(36, 36, 48)));
  d.Ellipse(b.P(0.34f, 0.55f), {b.L(0.08f), b.L(0.12f)}, b.C(Color(1, 1, 1, 0.35f)));
  d.RoundRect(b.P(0.58f, 0.66f), {b.L(0.16f), b.L(0.12f)}, b.L(0.03f), b.C(Color::Rgb255(90, 90, 110)));
  d.Polyline({b.P(0.66f, 0.77f), b.P(0.72f, 0.86f), b.P(0.8f, 0.88f)}, b.L(0.035f), b.C(Color::Rgb255(180, 150, 110)));
  std::vector<Vec2> spark;
  // Twelve points 30 degrees apart alternate between radius 0.12 and 0.05, which makes a
  // six-pointed star around the end of the fuse.
  for (int i = 0; i < 12; ++i)
    spark.push_back(b.P(0.84f, 0.9f) + Vec2::FromAngle(eng::kPi * float(i) / 6) * b.L(i % 2 ? 0.05f : 0.12f));
  d.Polygon(spark, b.C(dp::Palette::Gold));
  d.Circle(b.P(0.84f, 0.9f), b.L(0.04f), b.C(Color::White()));
}

struct Food {
  const char* name;
  void (*draw)(DrawList&, const Box&);
};
// A new row is enough to list and register a food, but its name also sets its kind:
// "food_danger_mushroom" counts as Danger and "food_dangerBoom" as Boom, while a name without
// "danger" is Safe. The first row is also the picture the food node is created with.
constexpr Food kFoods[] = {
    {"food_apple", Apple},   {"food_fly", Fly},           {"food_donut", Donut},
    {"food_cherry", Cherry}, {"food_icecream", IceCream}, {"food_danger_mushroom", Mushroom},
    {"food_danger_poison", Poison}, {"food_dangerBoom", Bomb},
};

void Plate(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  const float r = size.x * 0.5f;
  // The shadow goes first and 0.08 r lower, so just its bottom edge shows below the plate.
  d.Ellipse(c + Vec2{0, -r * 0.08f}, {r, r}, Color(0, 0, 0, 0.25f) * tint);
  d.Circle(c, r, Color::Rgb255(225, 228, 236) * tint);
  d.Circle(c, r * 0.93f, dp::Palette::Paper * tint);
  d.Ring(c, r * 0.66f, r * 0.04f, Color::Rgb255(220, 222, 232) * tint);
  // A highlight from 2.0 to 2.8 rad, roughly 115 to 160 degrees, lies on the upper left of the
  // rim.
  d.Arc(c, r * 0.8f, r * 0.05f, 2.0f, 2.8f, Color(1, 1, 1, 0.9f) * tint);
}

void TipsNull(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  const float r = size.x * 0.42f;
  d.Circle(c, r * 1.12f, Color(1, 1, 1, 0.9f) * tint);
  d.Ring(c, r * 0.9f, r * 0.22f, dp::Palette::RedDeep * tint);
  // Points to 135 degrees, so the bar runs from upper left to lower right through the centre. Its
  // ends, 0.8 r out, meet the ring, whose radius is 0.9 r.
  const Vec2 a = Vec2::FromAngle(eng::kPi * 0.75f) * r * 0.8f;
  d.Line(c + a, c - a, r * 0.22f, dp::Palette::RedDeep * tint, false);
}

void Skin(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size, tint};
  d.RoundRect(min, size, size.x * 0.14f, b.C(Color::Rgb255(255, 224, 150)));
  d.Circle(b.P(0.5f, 0.76f), b.L(0.2f), b.C(dp::Palette::Paper));
  // Reuses the apple in a smaller box centred on the paper disc: 0.36 + 0.14 = 0.5 and 0.62 + 0.14
  // = 0.76. Both sides use L, which keeps it square in an oblong emblem. The raw tint is passed
  // because Apple applies it itself.
  Apple(d, Box{b.P(0.36f, 0.62f), {b.L(0.28f), b.L(0.28f)}, tint});
  const Color skin = Color::Rgb255(112, 200, 86), dark = Color::Rgb255(38, 112, 56);
  d.Line(b.P(0.5f, 0.3f), b.P(0.5f, 0.6f), b.L(0.07f), b.C(Color::Rgb255(244, 110, 146)));
  d.Ellipse(b.P(0.5f, 0.16f), {b.L(0.38f), b.L(0.2f)}, b.C(dark));
  d.Ellipse(b.P(0.5f, 0.16f), {b.L(0.36f), b.L(0.18f)}, b.C(skin));
  for (float x : {0.3f, 0.7f}) {
    d.Circle(b.P(x, 0.34f), b.L(0.12f), b.C(dark));
    d.Circle(b.P(x, 0.34f), b.L(0.105f), b.C(skin));
    d.Circle(b.P(x, 0.34f), b.L(0.075f), b.C(Color::White()));
    // The pupils sit 0.02 above the centre of the eyes, so the frog looks up at the apple.
    d.Circle(b.P(x, 0.36f), b.L(0.035f), b.C(dp::Palette::Ink));
  }
  d.Ellipse(b.P(0.5f, 0.24f), {b.L(0.08f), b.L(0.05f)}, b.C(Color::Rgb255(120, 30, 50)));
  d.Polygon({b.P(0.5f, 0.08f), b.P(0.36f, 0.14f), b.P(0.36f, 0.02f)}, b.C(dp::Palette::Red));
  d.Polygon({b.P(0.5f, 0.08f), b.P(0.64f, 0.14f), b.P(0.64f, 0.02f)}, b.C(dp::Palette::Blue));
}
}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& FoodPictures() {
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> v;
    for (const Food& f : kFoods) v.push_back(std::string(kFoodPrefix) + f.name);
    return v;
  }();
  return paths;
}

void RegisterPictures(eng::Resources& r) {
  // The lambda adapts a Box-based food function to the min, size and tint form that Plate,
  // TipsNull and Skin already have.
  for (const Food& f : kFoods)
    r.RegisterPicture(std::string(kFoodPrefix) + f.name,
                      [draw = f.draw](DrawList& d, Vec2 min, Vec2 size, Color tint) { draw(d, Box{min, size, tint}); });
  r.RegisterPicture(kPlatePicture, Plate);
  r.RegisterPicture(kTipsNullPicture, TipsNull);
  r.RegisterPicture(kSkinPicture, Skin);
}

}  // namespace FoodieGame
