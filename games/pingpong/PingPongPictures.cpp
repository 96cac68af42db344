/*
 * Paints the ping-pong pictures from simple shapes, with no image files. RegisterPictures ties
 * each drawing function to a picture name; the function then receives the lower corner and size of
 * its box and a tint. Later shapes cover earlier ones, so shadows come first and highlights last,
 * and changing the order changes the picture. Sizes are mostly fractions of the box, which lets
 * the emblem reuse the table, net, racket and ball at a small scale.
 */
#include "games/pingpong/PingPongPictures.h"

#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "util/Palette.h"

namespace PingPongGame {
namespace {
using eng::Color;
using eng::Vec2;

constexpr Color kTableLow = Color::Rgb255(30, 44, 96);
constexpr Color kTableHigh = Color::Rgb255(44, 64, 128);
constexpr Color kLine = Color::Rgb255(246, 246, 252);
constexpr Color kWood = Color::Rgb255(214, 160, 102);
constexpr Color kWoodDeep = Color::Rgb255(164, 110, 62);
constexpr Color kPost = Color::Rgb255(62, 66, 92);
constexpr Color kBallShade = Color::Rgb255(226, 222, 214);

// Mixes a shape's own colour with the tint given for the whole picture; a shape drawn without it
// would not follow the rest when the picture is tinted or faded.
Color Ink(Color c, Color tint) { return c * tint; }

// Corners alternate between the outer and inner radius, half a point apart: 8 points make 16
// corners at steps of 22.5 degrees, starting with an outer one at angle turn.
std::vector<Vec2> Star(Vec2 c, float outer, float inner, int points, float turn) {
  std::vector<Vec2> out;
  for (int i = 0; i < 2 * points; ++i) {
    const float a = turn + eng::kPi * float(i) / float(points);
    out.push_back(c + Vec2::FromAngle(a) * (i % 2 ? inner : outer));
  }
  return out;
}

/// The table top: a white rim, the playing surface, the centre line and a glow of each side's
/// colour at its end. `rim` is the rim's width in the box's units.
void DrawTableTop(eng::DrawList& d, Vec2 min, Vec2 size, Color tint, float rim) {
  const float r = rim * 1.4f;
  // Shifted down by more than the rim's width, so the shadow shows below the table; the white rim
  // drawn next covers the rest.
  d.RoundRect(min + Vec2{0, -rim * 1.2f}, size, r, Ink(dp::Palette::Shadow, tint));
  d.RoundRect(min, size, r, Ink(kLine, tint));
  // The rim is not drawn as an outline: it is what stays visible of the white shape around this
  // smaller surface.
  const Vec2 inMin = min + Vec2{rim, rim}, inSize = size - Vec2{2 * rim, 2 * rim};
  d.GradientRect(inMin, inSize, r * 0.4f, Ink(kTableLow, tint), Ink(kTableHigh, tint));
  // Each end carries its side's colour just inside the end line.
  const float band = rim * 0.7f;
  // Red's end is the low y end, as in play, where red serves from negative y.
  d.Rect(inMin, {inSize.x, band}, Ink(dp::Palette::Red, tint));
  d.Rect(inMin + Vec2{0, inSize.y - band}, {inSize.x, band}, Ink(dp::Palette::Blue, tint));
  const float cx = min.x + size.x / 2;
  // Runs between the two colour bands without crossing them. With a rim of 18 the bands are 12.6
  // deep and the line is 10.8 wide.
  d.Rect({cx - rim * 0.3f, inMin.y + band}, {rim * 0.6f, inSize.y - 2 * band}, Ink(kLine.WithAlpha(0.85f), tint));
}

// The full-size table uses a fixed rim of 18 units, while the emblem passes one in proportion to
// its own width.
void DrawTable(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) { DrawTableTop(d, min, size, tint, 18); }

/// The net across the table: posts at both ends, the mesh and its white tape.
void DrawNet(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const float h = size.y, post = h * 1.1f;
  const Vec2 c = min + size * 0.5f;
  d.RoundRect(min + Vec2{post * 0.5f, -h * 0.55f}, {size.x - post, h * 0.6f}, h * 0.3f, Ink(dp::Palette::Shadow, tint));
  // A post covers one post width from its end of the box, so a mesh that starts at 0.6 of that
  // width has its ends hidden once the posts are drawn.
  const float meshMin = min.x + post * 0.6f, meshMax = min.x + size.x - post * 0.6f;
  d.Rect({meshMin, c.y - h * 0.25f}, {meshMax - meshMin, h * 0.5f}, Ink(Color(0.08f, 0.1f, 0.2f, 0.55f), tint));
  // The spacing is in fixed units, so a narrower net gets fewer strands instead of tighter ones.
  for (float x = meshMin + 8; x < meshMax; x += 14)
    d.Line({x, c.y - h * 0.24f}, {x, c.y + h * 0.2f}, 2.5f, Ink(Color(1, 1, 1, 0.35f), tint), false);
  d.Line({meshMin, c.y - h * 0.04f}, {meshMax, c.y - h * 0.04f}, 2.5f, Ink(Color(1, 1, 1, 0.3f), tint), false);
  // Drawn after the strands to cover their tops: they reach 0.2 of the height above the middle,
  // and the tape begins at 0.14.
  d.RoundRect({meshMin, c.y + h * 0.14f}, {meshMax - meshMin, h * 0.24f}, h * 0.1f, Ink(kLine, tint));
  for (float x : {min.x + post * 0.5f, min.x + size.x - post * 0.5f}) {
    d.Circle({x + 3, c.y - 4}, post * 0.5f, Ink(dp::Palette::Shadow, tint));
    d.Circle({x, c.y}, post * 0.5f, Ink(kPost, tint));
    d.Circle({x - post * 0.12f, c.y + post * 0.12f}, post * 0.2f, Ink(Color(1, 1, 1, 0.25f), tint));
  }
}

/// A racket from above, handle down, blade near the top of the box.
void DrawRacket(eng::DrawList& d, Vec2 min, Vec2 size, Color tint, Color rubber, Color deep) {
  const float W = size.x;
  // The blade's centre is W / 2 below the top, so a radius of 0.43 W leaves a margin of 0.07 W.
  // For a box 100 wide that is a radius of 43 and a margin of 7.
  const float R = W * 0.43f;
  const Vec2 blade = min + Vec2{W / 2, size.y - W / 2};
  // The handle's top lies inside the blade's circle, at 0.8 R from its centre, so the blade drawn
  // later hides the joint.
  const float handleW = W * 0.25f, handleTop = blade.y - R * 0.8f, handleLow = min.y + size.y * 0.03f;
  const Vec2 drop{W * 0.04f, -W * 0.06f};

  // Both shadows are laid before any solid part; otherwise the handle's shadow would fall on the
  // blade.
  d.Circle(blade + drop, R * 1.02f, Ink(dp::Palette::Shadow, tint));
  d.RoundRect(Vec2{blade.x - handleW / 2, handleLow} + drop, {handleW, handleTop - handleLow}, handleW * 0.45f,
              Ink(dp::Palette::Shadow, tint));

  d.RoundRect({blade.x - handleW / 2, handleLow}, {handleW, handleTop - handleLow}, handleW * 0.45f, Ink(kWood, tint));
  d.RoundRect({blade.x - handleW * 0.18f, handleLow + 8}, {handleW * 0.36f, handleTop - handleLow - 16}, handleW * 0.18f,
              Ink(Color(1, 1, 1, 0.18f), tint));
  for (int i = 1; i <= 3; ++i) {
    // Places three bands at 20, 40 and 60 percent of the handle's length.
    const float y = handleLow + (handleTop - handleLow) * 0.2f * float(i);
    d.Rect({blade.x - handleW / 2, y}, {handleW, 5}, Ink(kWoodDeep, tint));
  }
  d.Polygon({{blade.x - handleW * 0.5f, handleTop}, {blade.x + handleW * 0.5f, handleTop},
             {blade.x + handleW * 0.9f, blade.y - R * 0.6f}, {blade.x - handleW * 0.9f, blade.y - R * 0.6f}},
            Ink(kWood, tint));

  d.Circle(blade, R, Ink(kWood, tint));
  // Smaller discs on top of each other leave thin rings: wood from R to 0.93 R, then the deep
  // shade down to 0.86 R, then the rubber.
  d.Circle(blade, R * 0.93f, Ink(deep, tint));
  d.Circle(blade, R * 0.86f, Ink(rubber, tint));
  // Pimples of the rubber, in rings.
  for (int ring = 1; ring <= 3; ++ring) {
    // Rings at 0.22, 0.44 and 0.66 R stay within the rubber's 0.86 R. With 6, 12 and 18 dots the
    // gaps along the rings are equal, and a further turn of 0.3 per ring keeps the dots from
    // lining up.
    const float rr = R * 0.22f * float(ring);
    const int n = 6 * ring;
    for (int i = 0; i < n; ++i)
      d.Circle(blade + Vec2::FromAngle(2 * eng::kPi * float(i) / float(n) + 0.3f * float(ring)) * rr, R * 0.035f,
               Ink(deep.WithAlpha(0.45f), tint));
  }
  d.Arc(blade, R * 0.7f, R * 0.1f, 1.9f, 2.9f, Ink(Color(1, 1, 1, 0.35f), tint));
  d.Circle(blade + Vec2{0, -R * 0.55f}, R * 0.12f, Ink(Color(1, 1, 1, 0.85f), tint));
}

// A registered picture function has no room for colours, so each side gets a thin wrapper that
// fixes its pair.
void DrawRacketRed(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  DrawRacket(d, min, size, tint, dp::Palette::Red, dp::Palette::RedDeep);
}

void DrawRacketBlue(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  DrawRacket(d, min, size, tint, dp::Palette::Blue, dp::Palette::BlueDeep);
}

void DrawBall(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  // Only the width sets the radius, so the box is expected to be square.
  const float r = size.x * 0.5f;
  d.Circle(c, r, Ink(kBallShade, tint));
  // The white disc is moved up and left by about 0.14 r; with its radius of 0.86 r it just reaches
  // the ball's edge there and leaves a crescent of shade at the lower right.
  d.Circle(c + Vec2{-r * 0.1f, r * 0.1f}, r * 0.86f, Ink(Color::White(), tint));
  d.Circle(c + Vec2{-r * 0.35f, r * 0.38f}, r * 0.22f, Ink(Color(1, 1, 1, 1), tint));
  d.Arc(c, r * 0.93f, r * 0.1f, -1.4f, 0.1f, Ink(Color::Rgb255(200, 196, 188, 0.8f), tint));
  d.Arc(c, r * 0.97f, r * 0.06f, 0, 2 * eng::kPi, Ink(Color::Rgb255(180, 178, 176, 0.7f), tint));
}

void DrawShadow(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  d.Circle(c, size.x * 0.5f, Ink(Color(0, 0, 0, 0.16f), tint));
  // A second, smaller disc darkens the middle, which makes the edge look soft. With ordinary alpha
  // blending the centre reaches 1 - 0.84 * 0.78, about 0.34.
  d.Circle(c, size.x * 0.38f, Ink(Color(0, 0, 0, 0.22f), tint));
}

void DrawServeRing(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  const float r = size.x * 0.5f;
  // Uses the tint directly, because the ring has no colour of its own: the ball sets the image to
  // the server's red or blue.
  d.Ring(c, r * 0.86f, r * 0.16f, tint);
  d.Ring(c, r * 0.6f, r * 0.06f, tint.WithAlpha(tint.a * 0.5f));
}

void DrawHit(eng::DrawList& d, Vec2 min, Vec2 size, Color tint, Color side) {
  const Vec2 c = min + size * 0.5f;
  const float r = size.x * 0.5f;
  d.Circle(c, r * 0.6f, Ink(side.WithAlpha(0.35f), tint));
  d.Polygon(Star(c, r, r * 0.45f, 8, 0.2f), Ink(side, tint));
  // Turned 0.2 further than the star behind it, about half the 0.39 between neighbouring corners,
  // so the gold tips do not cover the coloured ones.
  d.Polygon(Star(c, r * 0.6f, r * 0.3f, 8, 0.4f), Ink(dp::Palette::Gold, tint));
  d.Circle(c, r * 0.26f, Ink(Color::White(), tint));
}

void DrawHitRed(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) { DrawHit(d, min, size, tint, dp::Palette::Red); }

void DrawHitBlue(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) { DrawHit(d, min, size, tint, dp::Palette::Blue); }

void DrawBounce(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Vec2 c = min + size * 0.5f;
  const float r = size.x * 0.5f;
  d.Ring(c, r * 0.85f, r * 0.12f, Ink(Color(1, 1, 1, 0.9f), tint));
  d.Ring(c, r * 0.55f, r * 0.08f, Ink(dp::Palette::Gold.WithAlpha(0.8f), tint));
  // Eight dots at steps of 45 degrees close the circle.
  for (int i = 0; i < 8; ++i)
    d.Circle(c + Vec2::FromAngle(eng::kPi * float(i) / 4) * r * 0.98f, r * 0.05f, Ink(Color::White(), tint));
}

/// The emblem: a small table between a red and a blue racket, the ball in flight.
void DrawSkin(eng::DrawList& d, Vec2 min, Vec2 size, Color tint) {
  // The emblem's width is the unit for nearly all that follows, so it keeps its proportions at any
  // size.
  const float k = size.x;
  d.GradientRect(min, {k, size.y / 2}, k * 0.14f, Ink(dp::Palette::RedDeep, tint), Ink(dp::Palette::Red, tint));
  d.GradientRect(min + Vec2{0, size.y / 2}, {k, size.y / 2}, k * 0.14f, Ink(dp::Palette::Blue, tint),
                 Ink(dp::Palette::BlueDeep, tint));
  // Square off the rounded corners where the two halves meet.
  d.Rect(min + Vec2{0, size.y / 2 - k * 0.14f}, {k, k * 0.14f}, Ink(dp::Palette::Red, tint));
  // Both strips take the colour that their gradient has at the seam, so they do not show as bands.
  d.Rect(min + Vec2{0, size.y / 2}, {k, k * 0.14f}, Ink(dp::Palette::Blue, tint));

  const Vec2 tableSize{k * 0.46f, k * 0.74f};
  const Vec2 tableMin = min + (size - tableSize) * 0.5f;
  DrawTableTop(d, tableMin, tableSize, tint, k * 0.02f);
  // The net is 0.54 k wide against the table's 0.46 k, so its posts stand 0.04 k outside on either
  // side.
  DrawNet(d, {tableMin.x - k * 0.04f, min.y + size.y / 2 - k * 0.02f}, {tableSize.x + k * 0.08f, k * 0.04f}, tint);

  const Vec2 racket{k * 0.3f, k * 0.5f};
  DrawRacketRed(d, min + Vec2{k * 0.02f, k * 0.04f}, racket, tint);
  // Blue's racket faces down from the top, the way blue holds it.
  d.PushTransform(d.transform() * eng::Affine::Trs(min + Vec2{k * 0.83f, size.y - k * 0.29f}, 180, {1, 1}));
  // The corner is minus half the size, which puts the racket's centre on the origin, the point the
  // turn goes around.
  DrawRacketBlue(d, Vec2{-racket.x / 2, -racket.y / 2}, racket, tint);
  // Must pair with the push above, or the ball and its trail would be drawn turned and shifted as
  // well.
  d.PopTransform();

  const Vec2 ball = min + Vec2{k * 0.58f, k * 0.36f};
  // The points run from the ball backwards, so the wide, visible end is at the ball.
  d.Trail({ball, ball + Vec2{-k * 0.1f, -k * 0.14f}, ball + Vec2{-k * 0.16f, -k * 0.24f}}, k * 0.06f, k * 0.01f,
          Ink(Color(1, 1, 1, 0.7f), tint), Ink(Color(1, 1, 1, 0), tint));
  d.Circle(ball + Vec2{k * 0.05f, -k * 0.02f}, k * 0.035f, Ink(dp::Palette::Shadow, tint));
  DrawBall(d, ball - Vec2{k * 0.04f, k * 0.04f}, {k * 0.08f, k * 0.08f}, tint);
}
}  // namespace

// Red and blue variants are registered under separate names, so a caller picks the side by name
// and not by tint.
void RegisterPictures(eng::Resources& r) {
  r.RegisterPicture(kTablePicture, DrawTable);
  r.RegisterPicture(kNetPicture, DrawNet);
  r.RegisterPicture(kRacketRedPicture, DrawRacketRed);
  r.RegisterPicture(kRacketBluePicture, DrawRacketBlue);
  r.RegisterPicture(kBallPicture, DrawBall);
  r.RegisterPicture(kShadowPicture, DrawShadow);
  r.RegisterPicture(kServeRingPicture, DrawServeRing);
  r.RegisterPicture(kHitRedPicture, DrawHitRed);
  r.RegisterPicture(kHitBluePicture, DrawHitBlue);
  r.RegisterPicture(kBouncePicture, DrawBounce);
  r.RegisterPicture(kSkinPicture, DrawSkin);
}

}  // namespace PingPongGame
