/*
 * Paints the game's pictures from simple shapes and registers the draw functions under string
 * keys. A draw function gets the rectangle's lower left corner and its size, with y growing
 * upward, and multiplies its colours by the given tint. Shapes are painted back to front, so the
 * order of the calls is the depth. Pictures that differ by side or pose share one function, bound
 * to its case by a lambda in Register, while Monkey and Wood build the keys.
 */
#include "games/monkeyclimb/MonkeyJumpingPictures.h"

#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "util/Palette.h"
#include "util/Sides.h"

namespace MonkeyJumping::Pictures {
namespace {
using eng::Color;
using eng::DrawList;
using eng::Vec2;
namespace P = dp::Palette;

constexpr Color kFur = Color::Rgb255(132, 84, 52);
constexpr Color kFurDeep = Color::Rgb255(92, 56, 36);
constexpr Color kFace = Color::Rgb255(240, 204, 160);
constexpr Color kWood = Color::Rgb255(186, 128, 70);
constexpr Color kWoodDeep = Color::Rgb255(122, 78, 42);
constexpr Color kWoodLight = Color::Rgb255(222, 170, 104);
constexpr Color kLeaf = Color::Rgb255(86, 170, 84);
constexpr Color kLeafDeep = Color::Rgb255(46, 118, 62);
constexpr Color kBananaYellow = Color::Rgb255(255, 214, 64);
constexpr Color kBananaDeep = Color::Rgb255(222, 160, 30);
constexpr Color kSoil = Color::Rgb255(112, 74, 48);

// The point at r from c, with the angle in degrees: 0 is to the right, 90 is up and 270 is
// straight down, so arcs around 270 hang like a smile.
Vec2 Polar(Vec2 c, float r, float deg) {
  const float a = deg * eng::kDeg2Rad;
  return c + Vec2{r * std::cos(a), r * std::sin(a)};
}

// A crescent between two arcs about different centres: one banana.
void Crescent(DrawList& d, Vec2 c, float r, float thick, float from, float to, Color fill) {
  // The outline runs along the lower arc with 19 points, then back along the same arc raised by
  // thick with 17. The return leaves out its two end points, which draws the ends in to tips. Both
  // arcs have radius r, so thick is the height of the gap between them, not a width measured
  // across the curve.
  std::vector<Vec2> pts;
  const int n = 18;
  for (int i = 0; i <= n; ++i) pts.push_back(Polar(c, r, from + (to - from) * float(i) / float(n)));
  const Vec2 inner = c + Vec2{0, thick};
  for (int i = n - 1; i >= 1; --i) pts.push_back(Polar(inner, r, from + (to - from) * float(i) / float(n)));
  d.Polygon(pts, fill);
}

// Offsets and radii are multiples of s, so the bunch scales as a whole about c. The three
// crescents go from back to front, with their lowest points at 0, 0.12 and 0.32 of s above c (the
// second: centre 0.62 less radius 0.5), which leaves a strip of each one behind showing.
void DrawBananaAt(DrawList& d, Vec2 c, float s, Color tint) {
  d.Ellipse(c + Vec2{0, -0.34f * s}, {0.46f * s, 0.08f * s}, P::Shadow * tint);
  Crescent(d, c + Vec2{-0.05f * s, 0.5f * s}, 0.5f * s, 0.2f * s, 205, 335, kBananaDeep * tint);
  Crescent(d, c + Vec2{0.05f * s, 0.62f * s}, 0.5f * s, 0.22f * s, 210, 330, kBananaYellow * tint);
  Crescent(d, c + Vec2{0, 0.78f * s}, 0.46f * s, 0.2f * s, 215, 325, kBananaYellow * tint);
  d.RoundRect(c + Vec2{0.36f * s, 0.26f * s}, {0.1f * s, 0.16f * s}, 0.03f * s, kFurDeep * tint);
  d.Circle(c + Vec2{-0.42f * s, 0.3f * s}, 0.04f * s, kFurDeep * tint);
}

void DrawBanana(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  // The bunch reaches further up from its origin than down, so the origin sits at about a third of
  // the height instead of the middle. The scale comes from the width alone.
  DrawBananaAt(d, min + Vec2{size.x * 0.5f, size.y * 0.32f}, size.x * 0.9f, tint);
}

struct Arms {
  Vec2 left, right;  ///< hands, as fractions of the picture from its bottom centre
  bool mouthOpen;
};

// Hands at x of -0.5 and 0.5 lie on the picture's side edges, and y of 0.95 is just under its top.
// A pose changes the arms and the mouth here; tilt and stretch are left to the animation states.
Arms ArmsFor(Pose pose) {
  switch (pose) {
    case Pose::Idle: return {{-0.36f, 0.22f}, {0.36f, 0.22f}, false};
    case Pose::Jump: return {{-0.3f, 0.95f}, {0.3f, 0.95f}, false};
    case Pose::Air: return {{-0.46f, 0.7f}, {0.46f, 0.7f}, false};
    case Pose::Balance: return {{-0.5f, 0.48f}, {0.5f, 0.48f}, true};
    case Pose::Fall: return {{-0.42f, 0.9f}, {0.46f, 0.84f}, true};
  }
  // Reached only by a value outside the enum, which gets the idle arms.
  return {{-0.36f, 0.22f}, {0.36f, 0.22f}, false};
}

void DrawMonkey(DrawList& d, Vec2 min, Vec2 size, Color tint, Pose pose, bool red) {
  const float w = size.x, h = size.y;
  const Vec2 base = min + Vec2{w * 0.5f, 0};
  // Maps fractions to picture coordinates: x is counted from the centre line and y from the
  // bottom, so at(-0.5, 0) is the lower left corner and at(0, 1) the middle of the top edge.
  auto at = [&](float fx, float fy) { return base + Vec2{fx * w, fy * h}; };
  // The tint is already in these two, so the shorts, headband and knot below use them as they are;
  // multiplying again would tint them twice.
  const Color side = dp::Sides::Colour(red) * tint, sideDeep = dp::Sides::Deep(red) * tint;
  const Arms arms = ArmsFor(pose);

  d.Ellipse(at(0, 0.02f), {0.3f * w, 0.035f * h}, P::Shadow * tint);
  // Tail curling up behind the body.
  d.Polyline({at(0.16f, 0.22f), at(0.36f, 0.18f), at(0.46f, 0.32f), at(0.42f, 0.46f), at(0.32f, 0.48f)}, 0.07f * w,
             kFurDeep * tint);
  // Legs and feet.
  d.Line(at(-0.12f, 0.22f), at(-0.16f, 0.06f), 0.11f * w, kFur * tint);
  d.Line(at(0.12f, 0.22f), at(0.16f, 0.06f), 0.11f * w, kFur * tint);
  d.Ellipse(at(-0.19f, 0.04f), {0.1f * w, 0.04f * h}, kFace * tint);
  d.Ellipse(at(0.19f, 0.04f), {0.1f * w, 0.04f * h}, kFace * tint);
  // Arms behind the body, hands in front of everything.
  d.Line(at(-0.17f, 0.44f), at(arms.left.x, arms.left.y), 0.1f * w, kFur * tint);
  d.Line(at(0.17f, 0.44f), at(arms.right.x, arms.right.y), 0.1f * w, kFur * tint);
  // Body with a light belly and shorts in the side's colour.
  d.Ellipse(at(0, 0.36f), {0.24f * w, 0.19f * h}, kFur * tint);
  d.Ellipse(at(0, 0.37f), {0.15f * w, 0.13f * h}, kFace * tint);
  d.RoundRect(at(-0.22f, 0.18f), {0.44f * w, 0.1f * h}, 0.04f * w, side);
  d.Rect(at(-0.22f, 0.25f), {0.44f * w, 0.025f * h}, sideDeep);
  d.Circle(at(arms.left.x, arms.left.y), 0.065f * w, kFace * tint);
  d.Circle(at(arms.right.x, arms.right.y), 0.065f * w, kFace * tint);
  // Head: ears, fur, face mask, eyes, nose, mouth and the side's headband.
  const Vec2 head = at(0, 0.7f);
  // Taken from the width alone, so the head stays round when the picture isn't square. The
  // features below are fractions of r and move with it.
  const float r = 0.24f * w;
  d.Circle(head + Vec2{-r * 1.05f, -r * 0.05f}, r * 0.36f, kFur * tint);
  d.Circle(head + Vec2{r * 1.05f, -r * 0.05f}, r * 0.36f, kFur * tint);
  d.Circle(head + Vec2{-r * 1.05f, -r * 0.05f}, r * 0.2f, kFace * tint);
  d.Circle(head + Vec2{r * 1.05f, -r * 0.05f}, r * 0.2f, kFace * tint);
  d.Circle(head, r, kFur * tint);
  d.Circle(head + Vec2{-r * 0.36f, r * 0.08f}, r * 0.42f, kFace * tint);
  d.Circle(head + Vec2{r * 0.36f, r * 0.08f}, r * 0.42f, kFace * tint);
  d.Ellipse(head + Vec2{0, -r * 0.34f}, {r * 0.7f, r * 0.5f}, kFace * tint);
  // Angles are in radians here, unlike in Polar: the band runs from about 14 to 166 degrees, over
  // the top of the head.
  d.Arc(head, r * 0.93f, r * 0.22f, 0.25f, eng::kPi - 0.25f, side);
  d.Polygon({head + Vec2{r * 0.8f, r * 0.62f}, head + Vec2{r * 1.35f, r * 0.85f}, head + Vec2{r * 1.2f, r * 0.45f}},
            sideDeep);
  // One pass per side, mirrored by sx. The pupil sits at 0.33 against 0.36 for the white, which
  // turns both eyes slightly towards the nose.
  for (float sx : {-1.f, 1.f}) {
    d.Circle(head + Vec2{sx * r * 0.36f, r * 0.12f}, r * 0.2f, Color::White() * tint);
    d.Circle(head + Vec2{sx * r * 0.33f, r * 0.1f}, r * 0.11f, P::Ink * tint);
    d.Circle(head + Vec2{sx * r * 0.3f, r * 0.15f}, r * 0.04f, Color::White() * tint);
    d.Circle(head + Vec2{sx * r * 0.1f, -r * 0.2f}, r * 0.045f, kFurDeep * tint);
  }
  if (arms.mouthOpen) d.Ellipse(head + Vec2{0, -r * 0.48f}, {r * 0.14f, r * 0.16f}, kFurDeep * tint);
  else d.Arc(head + Vec2{0, -r * 0.3f}, r * 0.28f, r * 0.07f, eng::kPi * 1.15f, eng::kPi * 1.85f, kFurDeep * tint);
}

// The insets are fixed lengths while the rest scales with the size: the lighter face leaves a dark
// rim of 4 at the sides and top and 6 at the bottom. The highlight takes 20 off the width, so the
// plank must be wider than that. The bindings cover 0.1 to 0.16 and 0.84 to 0.9 of the width,
// equally far from both ends.
void DrawWood(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const float rad = size.y * 0.35f;
  d.RoundRect(min + Vec2{6, -10}, size, rad, P::Shadow * tint);
  d.RoundRect(min, size, rad, kWoodDeep * tint);
  d.RoundRect(min + Vec2{4, 6}, size - Vec2{8, 10}, rad * 0.8f, kWood * tint);
  d.RoundRect(min + Vec2{10, size.y * 0.62f}, {size.x - 20, size.y * 0.16f}, size.y * 0.08f, kWoodLight * tint);
  d.Line(min + Vec2{size.x * 0.2f, size.y * 0.4f}, min + Vec2{size.x * 0.55f, size.y * 0.4f}, 3, kWoodDeep * tint);
  d.Line(min + Vec2{size.x * 0.62f, size.y * 0.3f}, min + Vec2{size.x * 0.86f, size.y * 0.3f}, 3, kWoodDeep * tint);
  // Rope bindings in the side's colour at both ends.
  for (float fx : {0.1f, 0.84f})
    d.RoundRect(min + Vec2{size.x * fx, 0}, {size.x * 0.06f, size.y}, 4, dp::Sides::Colour(red) * tint);
}

// Takes no side, so both columns share this one picture. It is layered like the sliding plank,
// with a gold strip in place of the light one.
void DrawWoodEnd(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  d.RoundRect(min + Vec2{6, -10}, size, size.y * 0.4f, P::Shadow * tint);
  d.RoundRect(min, size, size.y * 0.4f, kWoodDeep * tint);
  d.RoundRect(min + Vec2{5, 7}, size - Vec2{10, 12}, size.y * 0.32f, kWood * tint);
  d.RoundRect(min + Vec2{12, size.y * 0.6f}, {size.x - 24, size.y * 0.18f}, size.y * 0.09f, P::Gold * tint);
  // Leaves tucked under each end.
  for (float sx : {0.f, 1.f}) {
    const Vec2 c = min + Vec2{sx * size.x, size.y * 0.3f};
    // Points outward from the plank, so the leaves reach past the picture's rectangle: at a height
    // of 100 the upper leaf's centre is 50 beyond the end.
    const float dir = sx == 0 ? -1.f : 1.f;
    d.Ellipse(c + Vec2{dir * size.y * 0.5f, -size.y * 0.1f}, {size.y * 0.6f, size.y * 0.28f}, kLeaf * tint);
    d.Ellipse(c + Vec2{dir * size.y * 0.2f, -size.y * 0.45f}, {size.y * 0.45f, size.y * 0.22f}, kLeafDeep * tint);
  }
}

void DrawGround(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  d.RoundRect(min, size, size.y * 0.3f, kSoil * tint);
  d.RoundRect(min + Vec2{0, size.y * 0.62f}, {size.x, size.y * 0.38f}, size.y * 0.19f, kLeaf * tint);
  d.Rect(min + Vec2{0, size.y * 0.62f}, {size.x, size.y * 0.08f}, kLeafDeep * tint);
  // Fourteen blades from 0.04 to 0.95 of the width. Their tips cycle through 1, 1.12 and 1.24
  // times the height, so two of three stick out above the rectangle, and each leans 3 to the
  // right.
  for (int i = 0; i < 14; ++i) {
    const float x = min.x + size.x * (0.04f + 0.07f * float(i));
    const float top = min.y + size.y * (1.f + 0.12f * float(i % 3));
    d.Polygon({{x - 10, min.y + size.y * 0.8f}, {x + 10, min.y + size.y * 0.8f}, {x + 3, top}}, kLeafDeep * tint);
  }
}

// Two vines hanging down the column's edges, with leaves, on a faint panel of jungle shade.
void DrawVines(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  d.RoundRect(min, size, 60, Color(0.05f, 0.2f, 0.1f, 0.28f) * tint);
  for (float edge : {0.06f, 0.94f}) {
    std::vector<Vec2> vine;
    for (int i = 0; i <= 24; ++i) {
      const float fy = float(i) / 24.f;
      // Runs from the top (fy 0) to the bottom (fy 1) and swings 18 to either side about 1.75
      // times, as 11 is in radians. The edge term shifts the phase, 0.3 against 4.7, so the two
      // vines don't bend alike.
      vine.push_back(min + Vec2{size.x * edge + 18 * std::sin(fy * 11 + edge * 5), size.y * (1 - fy)});
    }
    d.Polyline(vine, 12, kLeafDeep * tint);
    // Every second point carries a leaf, 12 to a vine. They alternate sides and shades together: i
    // = 1 goes left and light, i = 3 right and dark, i = 5 left and light again.
    for (size_t i = 1; i < vine.size(); i += 2) {
      const float dir = (i / 2) % 2 ? 1.f : -1.f;
      d.Ellipse(vine[i] + Vec2{dir * 26, 0}, {30, 14}, (i % 4 == 1 ? kLeaf : kLeafDeep) * tint);
    }
  }
}

void DrawSkin(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  d.GradientRect(min, size, size.x * 0.16f, kLeafDeep * tint, kLeaf * tint);
  const Vec2 plank{size.x * 0.5f, size.y * 0.1f};
  d.RoundRect(min + Vec2{size.x * 0.08f, size.y * 0.22f}, plank, plank.y * 0.4f, kWood * tint);
  d.RoundRect(min + Vec2{size.x * 0.42f, size.y * 0.52f}, plank, plank.y * 0.4f, kWood * tint);
  DrawBananaAt(d, min + Vec2{size.x * 0.66f, size.y * 0.72f}, size.x * 0.26f, tint);
  // In a square emblem the lower plank's top is at 0.22 + 0.1 = 0.32 of the height, and the
  // monkey's picture starts at 0.3, which sets its feet on the wood.
  DrawMonkey(d, min + Vec2{size.x * 0.1f, size.y * 0.3f}, size * 0.42f, tint, Pose::Jump, true);
}

const char* PoseName(Pose p) {
  switch (p) {
    case Pose::Idle: return "Idle";
    case Pose::Jump: return "Jump";
    case Pose::Air: return "Air";
    case Pose::Balance: return "Balance";
    case Pose::Fall: return "Fall";
  }
  return "Idle";
}

}  // namespace

// The key used to register a picture and to ask for it, so a change here reaches both: Pose::Jump
// for red gives "GameAssets/MonkeyJumpingGame/MonkeyJumpRed".
std::string Monkey(Pose pose, bool red) {
  return std::string("GameAssets/MonkeyJumpingGame/Monkey") + PoseName(pose) + (red ? "Red" : "Blue");
}

std::string Wood(bool red) { return std::string("GameAssets/MonkeyJumpingGame/Wood") + (red ? "Red" : "Blue"); }

void Register(eng::Resources& r) {
  r.RegisterPicture(kSkin, DrawSkin);
  r.RegisterPicture(kVines, DrawVines);
  r.RegisterPicture(kGround, DrawGround);
  r.RegisterPicture(kWoodEnd, DrawWoodEnd);
  r.RegisterPicture(kBanana, DrawBanana);
  for (bool red : {true, false}) {
    r.RegisterPicture(Wood(red), [red](DrawList& d, Vec2 min, Vec2 size, Color tint) { DrawWood(d, min, size, tint, red); });
    // A new pose has to be added to this list as well as to PoseName and ArmsFor; otherwise its
    // key has no picture behind it. With five poses and one plank a side, the loop registers 12
    // pictures.
    for (Pose p : {Pose::Idle, Pose::Jump, Pose::Air, Pose::Balance, Pose::Fall})
      r.RegisterPicture(Monkey(p, red), [p, red](DrawList& d, Vec2 min, Vec2 size, Color tint) {
        // Side and pose are captured by value, since the function is called long after the loop
        // variables are gone.
        DrawMonkey(d, min, size, tint, p, red);
      });
  }
}

}  // namespace MonkeyJumping::Pictures
