/*
 * Paints a frog from the pose held in the view and changes nothing in it. Body, mouth, tongue,
 * eyes and extras go down in that order, so the tongue lies over the mouth and the eyes, tears and
 * stars lie over the tongue. Each part builds the same squash and lean mapping from the pose,
 * which keeps separately drawn parts together as the frog shakes or flattens.
 */
#include "games/foodie/FrogView.h"

#include <cmath>
#include <vector>

#include "engine/render/DrawList.h"
#include "util/Palette.h"

namespace FoodieGame {
namespace {
using eng::Color;
using eng::Vec2;

constexpr Color kSkin = Color::Rgb255(112, 200, 86);
constexpr Color kSkinSick = Color::Rgb255(150, 160, 70);
constexpr Color kSkinDark = Color::Rgb255(38, 112, 56);
constexpr Color kBelly = Color::Rgb255(214, 240, 160);
constexpr Color kTongue = Color::Rgb255(244, 110, 146);
constexpr Color kTongueDark = Color::Rgb255(196, 60, 104);
constexpr Color kMouth = Color::Rgb255(120, 30, 50);
constexpr Color kPad = Color::Rgb255(46, 140, 80);
constexpr Color kTear = Color::Rgb255(120, 200, 255);

constexpr float kFeetY = -230;     // the body squashes towards the feet
constexpr Vec2 kEye{118, 86};      // the right eye; the left one mirrors it
constexpr float kEyeRadius = 62;

// Body space to node space: the squash keeps the feet on the ground, the lean shakes the frog.
struct Space {
  float squash, lean;
  // Heights are scaled about the feet: at squash 0.8 an eye centre at y 86 lands at -230 + 316 *
  // 0.8 = 22.8, while y -230 stays where it is.
  Vec2 P(Vec2 p) const { return {p.x + lean, kFeetY + (p.y - kFeetY) * squash}; }
  Vec2 R(Vec2 radii) const { return {radii.x, radii.y * squash}; }
};

// Ten corners 36 degrees apart, alternating between r and 0.45 r, give five points.
std::vector<Vec2> StarShape(Vec2 c, float r, float turn) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 10; ++i) pts.push_back(c + Vec2::FromAngle(turn + eng::kPi * 0.2f * float(i)) * (i % 2 ? r * 0.45f : r));
  return pts;
}
}  // namespace

void FrogView::OnDraw(eng::DrawList& d) {
  DrawBody(d);
  DrawMouth(d);
  if (pose.tongue > 0.01f) {
    // Out of the open mouth, between the eyes, to the plate.
    const Vec2 root{pose.lean, 0};
    // The root follows the lean but the tip stays at x 0, so a shaking frog still hits the plate.
    // With reach 735, tongue 0.5 puts the tip at y 367.5.
    const Vec2 tip{0, reach * pose.tongue};
    d.Line(root, tip, 52, kTongueDark);
    d.Line(root, tip, 38, kTongue);
    d.Circle(tip, 44, kTongueDark);
    d.Circle(tip, 36, kTongue);
  }
  DrawEyes(d);
  DrawExtras(d);
}

void FrogView::DrawBody(eng::DrawList& d) const {
  const Space s{pose.squash, pose.lean};
  const Color skin = Color::Lerp(kSkin, kSkinSick, pose.sick);
  // The pad bypasses the body mapping, so it lies still while the frog leans and squashes on it.
  d.Ellipse({0, kFeetY + 10}, {310, 80}, kPad);
  d.Ellipse({0, kFeetY + 18}, {270, 56}, Color::Rgb255(70, 170, 100));
  for (float side : {-1.f, 1.f}) {
    d.Ellipse(s.P({side * 178, kFeetY + 12}), s.R({82, 38}), kSkinDark);
    d.Ellipse(s.P({side * 178, kFeetY + 16}), s.R({72, 30}), skin);
  }
  d.Ellipse(s.P({0, -70}), s.R({242, 170}), kSkinDark);
  d.Ellipse(s.P({0, -70}), s.R({232, 160}), skin);
  d.Ellipse(s.P({0, -122}), s.R({150, 90}), kBelly);
  for (float side : {-1.f, 1.f}) {
    // Only the centre is mapped; the radius is left alone so that the eyes stay round under a
    // squash.
    d.Circle(s.P({side * kEye.x, kEye.y}), kEyeRadius + 22, kSkinDark);
    d.Circle(s.P({side * kEye.x, kEye.y}), kEyeRadius + 14, skin);
  }
  // The bow tie in the side's colour.
  const Color tie = IsRed ? dp::Palette::Red : dp::Palette::Blue;
  const Color tieDark = IsRed ? dp::Palette::RedDeep : dp::Palette::BlueDeep;
  const Vec2 knot = s.P({0, -78});
  for (float side : {-1.f, 1.f}) {
    std::vector<Vec2> wing = {knot, knot + Vec2{side * 78, 34}, knot + Vec2{side * 78, -34}};
    d.Polygon(wing, tie);
  }
  d.Circle(knot, 20, tieDark);
  if (pose.soot > 0) {
    const Color ash(0.12f, 0.1f, 0.1f, 0.55f * pose.soot);
    d.Ellipse(s.P({-70, -20}), s.R({90, 60}), ash);
    d.Ellipse(s.P({90, -60}), s.R({70, 50}), ash);
    d.Ellipse(s.P({10, -150}), s.R({80, 40}), ash);
  }
}

void FrogView::DrawEyes(eng::DrawList& d) const {
  const Space s{pose.squash, pose.lean};
  for (float side : {-1.f, 1.f}) {
    const Vec2 c = s.P({side * kEye.x, kEye.y});
    switch (pose.eyes) {
      case FrogPose::Eyes::Blink:
        d.Line(c + Vec2{-40, 0}, c + Vec2{40, 0}, 14, dp::Palette::Ink);
        break;
      case FrogPose::Eyes::Happy:
        d.Arc(c + Vec2{0, -14}, 36, 16, 0.2f, eng::kPi - 0.2f, dp::Palette::Ink);
        break;
      case FrogPose::Eyes::Dizzy:
        d.Circle(c, kEyeRadius, Color::White());
        // The outer arc spans 4.2 radians and the inner 3.6, starting 2 radians further on, so
        // their gaps stay apart while both turn with spin.
        d.Arc(c, 40, 10, pose.spin, pose.spin + 4.2f, dp::Palette::Ink);
        d.Arc(c, 20, 10, pose.spin + 2, pose.spin + 5.6f, dp::Palette::Ink);
        break;
      // Open, Squint and Sad share the eyeball. A sad pupil looks down and inwards, the others
      // look up towards the plate.
      default: {
        d.Circle(c, kEyeRadius, Color::White());
        const Vec2 look = pose.eyes == FrogPose::Eyes::Sad ? Vec2{side * -6, -18} : Vec2{0, 16};
        d.Circle(c + look, 30, dp::Palette::Ink);
        d.Circle(c + look + Vec2{10, 12}, 10, Color::White());
        if (pose.eyes == FrogPose::Eyes::Squint) {
          const Color skin = Color::Lerp(kSkin, kSkinSick, pose.sick);
          // The lid covers the upper half, one unit wider than the white so that no rim shows. The
          // pupil reaches from y -14 to 46, so only its lowest 14 units peep out.
          d.Pie(c, kEyeRadius + 1, 0, eng::kPi, skin);
          d.Line(c + Vec2{-kEyeRadius, 0}, c + Vec2{kEyeRadius, 0}, 12, kSkinDark);
        }
        if (pose.eyes == FrogPose::Eyes::Sad)
          d.Line(c + Vec2{side * -40, 90}, c + Vec2{side * 50, 64}, 14, kSkinDark);
      }
    }
  }
}

void FrogView::DrawMouth(eng::DrawList& d) const {
  const Space s{pose.squash, pose.lean};
  const Vec2 m = s.P({0, 0});
  // An open mouth returns early and so overrides the smile.
  if (pose.mouth > 0.05f) {
    d.Ellipse(m, {70 + 30 * pose.mouth, 16 + 44 * pose.mouth}, kMouth);
    if (pose.tongue > 0.01f) d.Ellipse(m + Vec2{0, -6}, {30, 14 + 20 * pose.mouth}, kTongue);
    return;
  }
  const float bend = pose.smile;
  // The radius below grows as the bend shrinks and would divide by zero at 0, so a nearly flat
  // mouth is a straight line.
  if (std::fabs(bend) < 0.1f) {
    d.Line(m + Vec2{-90, 0}, m + Vec2{90, 0}, 12, kMouth);
    return;
  }
  // A grin is the bottom of a circle above the mouth, a frown the top of one below it.
  const float r = 150 / std::fabs(bend) + 20;
  // Chosen so that the arc is about 200 wide at any bend: a smile of 1 gives r 170 and half 0.63,
  // a smile of 0.3 gives r 520 and half 0.19. The cap keeps asin in its domain if r drops below
  // 100.
  const float half = std::asin(std::min(1.f, 100 / r));
  if (bend > 0) d.Arc(m + Vec2{0, r - 20}, r, 12, -eng::kPi / 2 - half, -eng::kPi / 2 + half, kMouth);
  else d.Arc(m + Vec2{0, -r + 10}, r, 12, eng::kPi / 2 - half, eng::kPi / 2 + half, kMouth);
}

void FrogView::DrawExtras(eng::DrawList& d) const {
  const Space s{pose.squash, pose.lean};
  if (pose.blush > 0)
    for (float side : {-1.f, 1.f}) d.Ellipse(s.P({side * 170, -8}), {36, 22}, Color(1, 0.45f, 0.55f, 0.6f * pose.blush));
  if (pose.tear >= 0)
    for (float side : {-1.f, 1.f}) {
      // Phase 0 starts at y 46 and phase 1 ends at -114, before the squash, while the alpha falls
      // from 1 to 0.3.
      const Vec2 c = s.P({side * (kEye.x + 30), kEye.y - 40 - 160 * pose.tear});
      d.Circle(c, 16, kTear.WithAlpha(1 - pose.tear * 0.7f));
      d.Polygon({c + Vec2{-15, 5}, c + Vec2{15, 5}, c + Vec2{0, 34}}, kTear.WithAlpha(1 - pose.tear * 0.7f));
    }
  if (pose.stars)
    for (int i = 0; i < 3; ++i) {
      // Three stars a third of a turn apart circle on a flattened ellipse, which reads as a ring
      // around the head.
      const float a = pose.spin + 2 * eng::kPi * float(i) / 3;
      const Vec2 c = s.P({150 * std::cos(a), 200 + 40 * std::sin(a)});
      d.Polygon(StarShape(c, 30, a), dp::Palette::Gold);
    }
}

}  // namespace FoodieGame
