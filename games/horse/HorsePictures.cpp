/*
 * Draws the race's pictures from plain shapes and registers each painter under its picture name. A
 * painter gets the lower corner and size of a box plus a tint, and works out its shapes from the
 * box, so it can be drawn at different sizes. The track's outline comes from the same tuning
 * values that build the Runway, and one track routine serves both the full picture and the small
 * one on the skin. Later shapes cover earlier ones, so the order of the calls is part of each
 * picture.
 */
#include "games/horse/HorsePictures.h"

#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "games/horse/HorseTuning.h"
#include "games/horse/Runway.h"
#include "util/Palette.h"

namespace HorseRacing {
namespace {
using eng::Color;
using eng::Vec2;

constexpr float kRail = 14;    // white rails on both edges of the sand
constexpr float kMargin = 40;  // grass outside the outer rail

constexpr Color kSand = Color::Rgb255(222, 180, 122);
constexpr Color kSandDeep = Color::Rgb255(196, 148, 92);
constexpr Color kGrass = Color::Rgb255(84, 170, 84);
constexpr Color kGrassDeep = Color::Rgb255(52, 128, 62);
constexpr Color kHair = Color::Rgb255(58, 34, 22);

struct Coat {
  Color body, shade;
};
constexpr Coat kChestnut{Color::Rgb255(170, 96, 50), Color::Rgb255(120, 62, 32)};
constexpr Coat kBay{Color::Rgb255(128, 84, 56), Color::Rgb255(86, 52, 34)};

/// A track-shaped outline: straights of length straight joined by half circles of radius r.
void Stadium(eng::DrawList& d, Vec2 c, float r, float straight, Color col) {
  // A corner radius of half the width turns both ends into half circles: r 100 and straight 300
  // give a box 200 wide and 500 high.
  d.RoundRect(c - Vec2{r, r + straight / 2}, {2 * r, 2 * r + straight}, r, col);
}

void StadiumGradient(eng::DrawList& d, Vec2 c, float r, float straight, Color bottom, Color top) {
  d.GradientRect(c - Vec2{r, r + straight / 2}, {2 * r, 2 * r + straight}, r, bottom, top);
}

void DrawTrack(eng::DrawList& d, Vec2 c, float k, Color tint) {
  // R is the middle of the sand, which reaches w / 2 to either side. All measures are scaled by k,
  // the picture's size against the tuning's units.
  const float R = kTuning.runwayCircleR * k, L = kTuning.runwayRectL * k, w = kTuning.trackWidth * k;
  const float rail = kRail * k;
  // Filled shapes go from the outside in, each hiding the middle of the one before: shadow, outer
  // rail, sand, inner rail, grass. Drawn in another order, the larger ones would bury the rest.
  Stadium(d, c + Vec2{0, -16 * k}, R + w / 2 + rail + 10 * k, L, dp::Palette::Shadow * tint);
  Stadium(d, c, R + w / 2 + rail, L, Color::White() * tint);
  StadiumGradient(d, c, R + w / 2, L, kSandDeep * tint, kSand * tint);
  Stadium(d, c, R - w / 2, L, Color::White() * tint);
  StadiumGradient(d, c, R - w / 2 - rail, L, kGrassDeep * tint, kGrass * tint);
  // Mowing rings on the infield.
  for (int i = 1; i <= 3; ++i)
    Stadium(d, c, R - w / 2 - rail - 46 * k * float(i), L, Color(1, 1, 1, 0.07f * tint.a));

  const Runway runway(kTuning.runwayCircleR, kTuning.runwayRectL, kTuning.circlePointNum);
  // Hoof prints scattered over the sand, the same every time.
  for (int i = 0; i < runway.count(); ++i) {
    // The fraction of a large sine serves as a scattered number from 0 up to 1 that depends only
    // on i, so no random state is needed. Taking floor keeps it positive: -2.3 gives 0.7.
    const float jitter = std::sin(float(i) * 12.9898f) * 43758.5453f;
    const float f = jitter - std::floor(jitter);
    const Vec2 p = c + (runway.Point(i) + runway.Inward(i) * ((f - 0.5f) * w * 0.8f)) * k;
    d.Ellipse(p, Vec2{9, 6} * k, kSandDeep.WithAlpha(0.55f * tint.a));
  }
  // The lane line between the two horses.
  for (int i = 0; i < runway.count(); i += 2) {
    // Points are taken in pairs, so every other step stays blank, and a dash fills the middle 70
    // percent of its step.
    const Vec2 a = runway.Point(i), b = runway.Point(i + 1);
    d.Line(c + (a + (b - a) * 0.15f) * k, c + (a + (b - a) * 0.85f) * k, 7 * k, Color(1, 1, 1, 0.6f * tint.a));
  }
  // A chequered start line across the track where both horses set off.
  const Vec2 start = runway.Point(0);
  const int squares = 8;
  // Eight squares share the track's width exactly, so the line runs from one edge of the sand to
  // the other.
  const float sq = w / float(squares);
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < squares; ++col) {
      const Color ink = (row + col) % 2 ? Color::White() : dp::Palette::Ink;
      // The offset puts the top of the first row 40 units below the start point, and the second
      // row hangs under it.
      d.Rect(c + Vec2{start.x * k - w / 2 + sq * float(col), start.y * k - sq * float(row + 1) - 40 * k},
             {sq, sq}, ink * tint);
    }
}

void DrawRunway(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  // The scale follows the width alone, so the box must have the proportions of RunwayPictureWidth
  // to RunwayPictureHeight for the track to fit its height.
  DrawTrack(d, min + size * 0.5f, size.x / RunwayPictureWidth(), tint);
}

/// A horse and rider from above, facing +y.
void DrawHorse(eng::DrawList& d, Vec2 min, Vec2 size, Color tint, Coat coat, Color silk, Color silkDeep) {
  const Vec2 c = min + size * 0.5f;
  const float W = size.x, H = size.y;
  // Positions are fractions of the box measured from its centre: at(0, 0.5) is the middle of the
  // front edge, whatever the size.
  auto at = [&](float x, float y) { return c + Vec2{W * x, H * y}; };
  auto ink = [&](Color col) { return col * tint; };

  d.Ellipse(at(0.06f, -0.06f), {W * 0.44f, H * 0.44f}, dp::Palette::Shadow * tint);
  d.Polygon({at(-0.09f, -0.3f), at(0.09f, -0.3f), at(0.05f, -0.5f), at(-0.06f, -0.48f)}, ink(kHair));
  for (float sx : {-1.f, 1.f})
    for (float sy : {-1.f, 1.f}) d.Ellipse(at(0.3f * sx, 0.19f * sy - 0.04f), {W * 0.1f, H * 0.07f}, ink(coat.shade));
  d.Ellipse(at(0, -0.05f), {W * 0.35f, H * 0.3f}, ink(coat.body));
  // This highlight sets its own low alpha and takes only the tint's alpha, so it fades out
  // together with the horse.
  d.Ellipse(at(-0.1f, -0.03f), {W * 0.12f, H * 0.2f}, Color(1, 1, 1, 0.12f * tint.a));
  d.Ellipse(at(0, 0.2f), {W * 0.17f, H * 0.17f}, ink(coat.body));
  d.Ellipse(at(0, 0.36f), {W * 0.14f, H * 0.13f}, ink(coat.body));
  d.Ellipse(at(0, 0.45f), {W * 0.1f, H * 0.06f}, ink(coat.shade));
  for (float sx : {-1.f, 1.f})
    d.Polygon({at(0.05f * sx, 0.38f), at(0.15f * sx, 0.37f), at(0.12f * sx, 0.3f)}, ink(coat.shade));
  d.Line(at(0, 0.07f), at(0, 0.33f), W * 0.08f, ink(kHair));

  // The white cloth is larger than the silk one above it and leaves a border of 0.03 of the width
  // and 0.02 of the height.
  d.RoundRect(at(-0.3f, -0.21f), {W * 0.6f, H * 0.3f}, W * 0.1f, ink(Color::White()));
  d.RoundRect(at(-0.27f, -0.19f), {W * 0.54f, H * 0.26f}, W * 0.08f, ink(silk));
  for (float sx : {-1.f, 1.f}) {
    // The arm ends where the thin rein begins, at 0.07 and 0.15, so the two lines must be moved
    // together.
    d.Line(at(0.2f * sx, 0.0f), at(0.07f * sx, 0.15f), W * 0.09f, ink(silk));
    d.Line(at(0.07f * sx, 0.15f), at(0.07f * sx, 0.42f), W * 0.02f, ink(kHair));
  }
  d.Ellipse(at(0, -0.02f), {W * 0.26f, H * 0.1f}, ink(silkDeep));
  d.Rect(at(-0.03f, -0.11f), {W * 0.06f, H * 0.18f}, ink(Color::White()));
  d.Circle(at(0, 0.02f), W * 0.15f, ink(silkDeep));
  d.Circle(at(0, 0.03f), W * 0.12f, ink(silk));
  d.Ellipse(at(0, 0.1f), {W * 0.1f, H * 0.025f}, ink(silkDeep));
}

void DrawRedHorse(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  DrawHorse(d, min, size, tint, kChestnut, dp::Palette::Red, dp::Palette::RedDeep);
}

void DrawBlueHorse(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  DrawHorse(d, min, size, tint, kBay, dp::Palette::Blue, dp::Palette::BlueDeep);
}

// Corners alternate between outer and inner, starting with a point straight up: 8 points make 16
// corners, 22.5 degrees apart.
std::vector<Vec2> Star(Vec2 c, float outer, float inner, int points) {
  std::vector<Vec2> out;
  for (int i = 0; i < 2 * points; ++i) {
    const float a = eng::kPi / 2 + eng::kPi * float(i) / float(points);
    out.push_back(c + Vec2::FromAngle(a) * (i % 2 ? inner : outer));
  }
  return out;
}

void DrawSparkle(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  // The radius comes from the width only, so the picture is meant for a square box.
  const float r = size.x * 0.5f;
  d.Circle(c, r * 0.55f, dp::Palette::Gold.WithAlpha(0.3f * tint.a));
  d.Polygon(Star(c, r, r * 0.32f, 8), dp::Palette::Gold * tint);
  d.Polygon(Star(c, r * 0.55f, r * 0.2f, 4), Color::White() * tint);
  for (int i = 0; i < 6; ++i)
    d.Circle(c + Vec2::FromAngle(eng::kPi * float(i) / 3 + 0.3f) * r * 0.8f, r * 0.07f, Color::White() * tint);
}

void DrawSkin(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  d.RoundRect(min, size, size.x * 0.12f, dp::Palette::Paper * tint);
  const Vec2 c = min + size * 0.5f;
  // The track's full height, grass margin included, takes 90 percent of the card.
  const float k = size.y * 0.9f / RunwayPictureHeight();
  DrawTrack(d, c, k, tint);
  // A stretch of the zone over the top arc.
  const float R = kTuning.runwayCircleR * k;
  // The arc is centred where the upper half circle is, and from 45 to 135 degrees it covers the
  // middle half of that bend across the full width of the sand.
  d.Arc(c + Vec2{0, kTuning.runwayRectL * k / 2}, R, kTuning.trackWidth * k, 0.25f * eng::kPi, 0.75f * eng::kPi,
        dp::Palette::Gold.WithAlpha(0.85f * tint.a));
  const Vec2 horse{size.x * 0.14f, size.x * 0.23f};
  // Painters take the lower corner, so half a horse is subtracted to centre each one on the middle
  // of the sand, red on the left straight and blue on the right.
  DrawRedHorse(d, c + Vec2{-R - horse.x * 0.5f, -horse.y * 0.5f}, horse, tint);
  DrawBlueHorse(d, c + Vec2{R - horse.x * 0.5f, -horse.y * 0.5f}, horse, tint);
}
}  // namespace

// Twice the distance from the centre to the outer edge of the grass; rail and margin add 2 * (14 +
// 40) = 108.
float RunwayPictureWidth() { return 2 * (kTuning.runwayCircleR + kTuning.trackWidth / 2 + kRail + kMargin); }
// The half circles at both ends are already in the width, so only the straight is added.
float RunwayPictureHeight() { return RunwayPictureWidth() + kTuning.runwayRectL; }

void RegisterPictures(eng::Resources& r) {
  // All painters share one signature, so a new picture takes one function and one line here.
  r.RegisterPicture(kRunwayPicture, DrawRunway);
  r.RegisterPicture(kHorseRedPicture, DrawRedHorse);
  r.RegisterPicture(kHorseBluePicture, DrawBlueHorse);
  r.RegisterPicture(kSparklePicture, DrawSparkle);
  r.RegisterPicture(kSkinPicture, DrawSkin);
}

}  // namespace HorseRacing
