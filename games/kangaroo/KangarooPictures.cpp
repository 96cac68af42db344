#include "games/kangaroo/KangarooPictures.h"

#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Affine.h"
#include "engine/render/DrawList.h"
#include "games/kangaroo/KangarooTuning.h"
#include "util/Palette.h"
#include "util/PictureBox.h"
#include "util/Sides.h"

namespace KanGarooGame::Pictures {
namespace {
using eng::Color;
using eng::DrawList;
using eng::Vec2;
using Box = dp::PictureBox;

// Fur and rock are this game's own; the sides keep the shared red and blue for the gear, the
// course and the sky.
constexpr Color kFur = Color::Rgb255(204, 138, 82);
constexpr Color kFurLight = Color::Rgb255(224, 164, 104);
constexpr Color kFurDeep = Color::Rgb255(150, 92, 52);
constexpr Color kBelly = Color::Rgb255(246, 218, 176);
constexpr Color kInk = Color::Rgb255(44, 30, 28);
constexpr Color kEarInner = Color::Rgb255(238, 160, 150);
constexpr Color kWhite = Color(1, 1, 1, 1);

struct Gear {
  Color main, deep, light;
};
Gear GearOf(bool red) { return {dp::Sides::Colour(red), dp::Sides::Deep(red), dp::Sides::Light(red)}; }

/// Draws with the current matrix turned by deg about centre.
template <class F>
void Turned(DrawList& d, Vec2 centre, float deg, F draw) {
  d.PushTransform(d.transform() * eng::Affine::Trs(centre, deg, {1, 1}));
  draw();
  d.PopTransform();
}

void TurnedEllipse(DrawList& d, Vec2 centre, Vec2 radii, float deg, Color c) {
  Turned(d, centre, deg, [&] { d.Ellipse({0, 0}, radii, c); });
}

/// The hind foot: a long rounded sole turned about its heel.
void Foot(DrawList& d, const Box& b, Vec2 heel, float deg, Color c, Color tint) {
  Turned(d, heel, deg, [&] {
    d.RoundRect({-b.W(0.05f), -b.H(0.035f)}, {b.W(0.44f), b.H(0.07f)}, b.H(0.035f), c * tint);
  });
}

void Kangaroo(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red, bool second, EKangarooPose pose) {
  const Box b{min, size};
  const Gear g = GearOf(red);
  const Color fur = second ? kFurLight : kFur;
  // Where the heel sits and how the foot points in each pose.
  Vec2 heel = b(0.36f, 0.035f);
  float footDeg = 0, thighDeg = 20;
  if (pose == EKangarooPose::Tuck) {
    heel = b(0.34f, 0.09f);
    footDeg = 18;
    thighDeg = 40;
  } else if (pose == EKangarooPose::Stretch) {
    heel = b(0.30f, 0.09f);
    footDeg = -150;
    thighDeg = -15;
  }
  // Back: the far arm, the tail, the far leg.
  d.Line(b(0.6f, 0.6f), b(0.7f, 0.5f), b.W(0.045f), kFurDeep * tint);
  d.Circle(b(0.72f, 0.5f), b.W(0.055f), g.deep * tint);
  const float tailLift = pose == EKangarooPose::Stretch ? 0.12f : 0;
  d.Polygon({b(0.40f, 0.44f), b(0.22f, 0.27f + tailLift * 0.5f), b(0.06f, 0.12f + tailLift), b(0.0f, 0.06f + tailLift),
             b(0.09f, 0.06f + tailLift), b(0.26f, 0.16f + tailLift * 0.5f), b(0.44f, 0.28f)},
            kFurDeep * tint);
  Foot(d, b, heel + Vec2{-b.W(0.05f), b.H(0.01f)}, footDeg, kFurDeep, tint);
  // The body, leaning forward, with its pale front.
  TurnedEllipse(d, b(0.48f, 0.45f), {b.W(0.21f), b.H(0.26f)}, -25, fur * tint);
  TurnedEllipse(d, b(0.57f, 0.47f), {b.W(0.1f), b.H(0.19f)}, -25, kBelly * tint);
  // The near leg: thigh, shin and the long foot.
  d.Line(b(0.41f, 0.26f), heel, b.W(0.08f), fur * tint);
  TurnedEllipse(d, b(0.40f, 0.29f), {b.W(0.17f), b.H(0.12f)}, thighDeg, fur * tint);
  Foot(d, b, heel, footDeg, fur, tint);
  // Shorts in the side's colour with a white stripe.
  TurnedEllipse(d, b(0.42f, 0.34f), {b.W(0.2f), b.H(0.09f)}, 12, g.main * tint);
  Turned(d, b(0.42f, 0.34f), 12, [&] { d.Rect({-b.W(0.2f), -b.H(0.012f)}, {b.W(0.4f), b.H(0.024f)}, kWhite * tint); });
  // Head: ear, skull, snout, eye and nose.
  d.Polygon({b(0.6f, 0.84f), b(0.55f, 1.0f), b(0.68f, 0.88f)}, fur * tint);
  d.Polygon({b(0.605f, 0.86f), b(0.575f, 0.96f), b(0.65f, 0.885f)}, kEarInner * tint);
  TurnedEllipse(d, b(0.69f, 0.78f), {b.W(0.13f), b.H(0.1f)}, -10, fur * tint);
  TurnedEllipse(d, b(0.82f, 0.735f), {b.W(0.1f), b.H(0.06f)}, -8, fur * tint);
  d.Ellipse(b(0.8f, 0.715f), {b.W(0.07f), b.H(0.035f)}, kBelly * tint);
  d.Circle(b(0.915f, 0.75f), b.W(0.03f), kInk * tint);
  d.Circle(b(0.72f, 0.81f), b.W(0.034f), kWhite * tint);
  d.Circle(b(0.73f, 0.81f), b.W(0.02f), kInk * tint);
  // Headband and the near arm with its glove.
  Turned(d, b(0.66f, 0.85f), -18, [&] { d.RoundRect({-b.W(0.12f), -b.H(0.018f)}, {b.W(0.22f), b.H(0.036f)}, b.H(0.018f), g.main * tint); });
  d.Line(b(0.63f, 0.62f), b(0.76f, 0.53f), b.W(0.05f), fur * tint);
  d.Circle(b(0.79f, 0.52f), b.W(0.07f), g.main * tint);
  d.Circle(b(0.77f, 0.545f), b.W(0.025f), g.light * tint);
}

void Ground(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const Gear g = GearOf(red);
  const float top = min.y + size.y;
  const float h = size.y;  // details scale with the depth, so the emblem's small strips look alike
  const Color rock = Color::Lerp(g.deep, dp::Palette::Night, 0.35f);
  d.GradientRect(min, size, h * 0.07f, Color::Lerp(rock, dp::Palette::Night, 0.6f) * tint, rock * tint);
  // Pebbles at a spacing of their own, so wide and narrow pieces look alike.
  const int stones = std::max(1, int(size.x / (h * 0.3f)));
  for (int i = 0; i < stones; ++i) {
    const float x = min.x + size.x * (float(i) + 0.5f) / float(stones) + h * 0.045f * float((i * 37) % 23 - 11) / 11;
    const float y = top - h * (0.33f + 0.29f * float((i * 53) % 70) / 70);
    d.Ellipse({x, y}, {h * (0.05f + 0.035f * float((i * 7) % 9) / 9), h * 0.033f},
              Color::Lerp(rock, kWhite, 0.18f).WithAlpha(0.7f) * tint);
  }
  d.Rect({min.x, top - h * 0.18f}, {size.x, h * 0.035f}, Color(0, 0, 0, 0.22f) * tint);
  d.RoundRect({min.x, top - h * 0.16f}, {size.x, h * 0.16f}, h * 0.06f, g.light * tint);
  d.Rect({min.x + h * 0.05f, top - h * 0.045f}, {std::max(0.f, size.x - h * 0.1f), h * 0.02f},
         Color(1, 1, 1, 0.45f) * tint);
  // Tufts along the lip.
  for (float x = min.x + h * 0.11f; x < min.x + size.x - h * 0.08f; x += h * 0.24f) {
    d.Polygon({{x - h * 0.04f, top - h * 0.01f}, {x - h * 0.017f, top + h * 0.067f}, {x, top - h * 0.01f}}, g.main * tint);
    d.Polygon({{x - h * 0.01f, top - h * 0.01f}, {x + h * 0.025f, top + h * 0.09f}, {x + h * 0.04f, top - h * 0.01f}},
              g.main * tint);
  }
  d.Rect({min.x, min.y}, {h * 0.025f, h * 0.83f}, Color(0, 0, 0, 0.18f) * tint);
  d.Rect({min.x + size.x - h * 0.025f, min.y}, {h * 0.025f, h * 0.83f}, Color(0, 0, 0, 0.18f) * tint);
}

// A side's sky over its half: a low sun, far mesas on the horizon, and the dark drop below the
// course that shows through every gap.
void Scenery(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red, float groundFrom) {
  const Box b{min, size};
  const Gear g = GearOf(red);
  const Vec2 sun = b(0.6f, 0.62f);
  d.Circle(sun, b.W(0.2f), dp::Palette::Gold.WithAlpha(0.1f) * tint);
  d.Circle(sun, b.W(0.14f), dp::Palette::Gold.WithAlpha(0.2f) * tint);
  d.Circle(sun, b.W(0.095f), Color::Lerp(dp::Palette::Gold, kWhite, 0.25f).WithAlpha(0.85f) * tint);
  const float horizon = groundFrom + b.H(0.1f);
  const Color far = Color::Lerp(g.deep, dp::Palette::Night, 0.2f).WithAlpha(0.55f);
  d.Polygon({{b(0, 0).x, horizon}, b(0, 0.36f), b(0.08f, 0.37f), b(0.12f, 0.33f), b(0.3f, 0.33f), b(0.34f, 0.38f),
             b(0.46f, 0.38f), b(0.5f, 0.33f), {b(0.5f, 0).x, horizon}},
            far * tint);
  d.Polygon({{b(0.55f, 0).x, horizon}, b(0.6f, 0.35f), b(0.72f, 0.35f), b(0.76f, 0.31f), b(0.92f, 0.31f),
             b(0.95f, 0.34f), b(1, 0.34f), {b(1, 0).x, horizon}},
            far * tint);
  d.GradientRect(b(0, 0), {size.x, horizon - min.y}, 0, far.WithAlpha(0.8f) * tint, far * tint);
  // The drop below the course, darkest at the bottom edge: it shows through every gap.
  d.GradientRect(b(0, 0), {size.x, groundFrom - min.y}, 0, dp::Palette::Night.WithAlpha(0.95f) * tint,
                 dp::Palette::Night.WithAlpha(0.7f) * tint);
}

void DrawTapHint(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  const Color ink = Color(1, 1, 1, 0.75f) * tint;
  d.Ring(b(0.42f, 0.7f), b.W(0.26f), b.W(0.035f), Color(1, 1, 1, 0.35f) * tint);
  d.Ring(b(0.42f, 0.7f), b.W(0.15f), b.W(0.035f), Color(1, 1, 1, 0.55f) * tint);
  // A pointing finger over the rings.
  d.RoundRect(b(0.35f, 0.3f), {b.W(0.15f), b.H(0.42f)}, b.W(0.075f), ink);
  d.RoundRect(b(0.3f, 0.02f), {b.W(0.5f), b.H(0.38f)}, b.W(0.14f), ink);
  d.Circle(b(0.56f, 0.36f), b.W(0.07f), ink);
  d.Circle(b(0.68f, 0.33f), b.W(0.065f), ink);
}

void DrawDust(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  const Color c = dp::Palette::Paper.WithAlpha(0.75f) * tint;
  d.Ellipse(b(0.2f, 0.3f), {b.W(0.16f), b.H(0.26f)}, c);
  d.Ellipse(b(0.4f, 0.45f), {b.W(0.2f), b.H(0.36f)}, c);
  d.Ellipse(b(0.62f, 0.4f), {b.W(0.18f), b.H(0.32f)}, c);
  d.Ellipse(b(0.82f, 0.28f), {b.W(0.14f), b.H(0.24f)}, c);
}

void DrawSkin(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const Box b{min, size};
  const float radius = b.W(0.12f);
  d.RoundRect(min, size, radius, dp::Palette::BlueDeep * tint);
  d.RoundRect(min, {size.x, size.y / 2}, radius, dp::Palette::RedDeep * tint);
  d.Rect(b(0, 0.5f) - Vec2{0, radius}, {size.x, radius}, dp::Palette::RedDeep * tint);
  // Red's strip below, blue's turned half a turn above, each with a kangaroo mid-leap.
  Ground(d, b(0.0f, 0.04f), {b.W(0.42f), b.H(0.12f)}, tint, true);
  Ground(d, b(0.58f, 0.04f), {b.W(0.42f), b.H(0.12f)}, tint, true);
  Kangaroo(d, b(0.06f, 0.16f), {b.W(0.3f), b.H(0.3f)}, tint, true, true, EKangarooPose::Stand);
  Turned(d, b(0.5f, 0.5f), 180, [&] {
    const Box t{b.min - b(0.5f, 0.5f), size};
    Ground(d, t(0.0f, 0.04f), {t.W(0.42f), t.H(0.12f)}, tint, false);
    Ground(d, t(0.58f, 0.04f), {t.W(0.42f), t.H(0.12f)}, tint, false);
    Kangaroo(d, t(0.06f, 0.16f), {t.W(0.3f), t.H(0.3f)}, tint, false, true, EKangarooPose::Stand);
  });
  Turned(d, b(0.62f, 0.32f), -20, [&] {
    Kangaroo(d, Vec2{-b.W(0.17f), -b.H(0.1f)}, {b.W(0.34f), b.H(0.34f)}, tint, true, false, EKangarooPose::Stretch);
  });
  Turned(d, b(0.38f, 0.68f), 160, [&] {
    Kangaroo(d, Vec2{-b.W(0.17f), -b.H(0.1f)}, {b.W(0.34f), b.H(0.34f)}, tint, false, false, EKangarooPose::Stretch);
  });
  d.Rect(b(0, 0.5f) - Vec2{0, b.H(0.006f)}, {size.x, b.H(0.012f)}, Color(1, 1, 1, 0.6f) * tint);
}

const char* PoseName(EKangarooPose pose) {
  switch (pose) {
    case EKangarooPose::Stand: return "Stand";
    case EKangarooPose::Tuck: return "Tuck";
    case EKangarooPose::Stretch: return "Stretch";
  }
  return "Stand";
}
}  // namespace

std::string Kangaroo(bool red, bool second, EKangarooPose pose) {
  return std::string("GameAssets/KanGarooGame/Kangaroo") + (red ? "Red" : "Blue") + (second ? "2" : "1") +
         PoseName(pose);
}

void Register(eng::Resources& r) {
  for (bool red : {true, false}) {
    for (bool second : {false, true})
      for (EKangarooPose pose : {EKangarooPose::Stand, EKangarooPose::Tuck, EKangarooPose::Stretch})
        r.RegisterPicture(Kangaroo(red, second, pose), [red, second, pose](DrawList& d, Vec2 min, Vec2 size, Color tint) {
          Kangaroo(d, min, size, tint, red, second, pose);
        });
    r.RegisterPicture(red ? SceneryRed : SceneryBlue, [red](DrawList& d, Vec2 min, Vec2 size, Color tint) {
      // The box is the side's half; its course's top lies groundY above the half's middle.
      Scenery(d, min, size, tint, red, min.y + size.y / 2 + kTuning.groundY);
    });
    r.RegisterPicture(red ? GroundRed : GroundBlue,
                      [red](DrawList& d, Vec2 min, Vec2 size, Color tint) { Ground(d, min, size, tint, red); });
  }
  r.RegisterPicture(TapHint, DrawTapHint);
  r.RegisterPicture(Dust, DrawDust);
  r.RegisterPicture(Skin, DrawSkin);
}

}  // namespace KanGarooGame::Pictures
