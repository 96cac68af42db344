/*
 * Draws a burst of dust puffs and flying bricks entirely from progress, with no state per
 * particle. Play resets progress and starts the animation; OnDraw then places each shape anew.
 */
#include "games/skyscraper/SkyscraperSmoke.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace SkyscraperGame {
namespace {
constexpr int kPuffs = 9;
constexpr int kBricks = 6;
}  // namespace

void SkyscraperSmoke::Play() {
  node()->SetActive(true);
  progress = 0;
  if (auto* anim = node()->GetComponent<eng::Animator>()) anim->Play("house_smoke");
}

void SkyscraperSmoke::OnDraw(eng::DrawList& d) {
  if (progress <= 0 || progress >= 1) return;
  // Fast at first, then slowing: p = 0.5 gives out = 0.75.
  const float p = progress, out = 1 - (1 - p) * (1 - p);
  for (int i = 0; i < kPuffs; ++i) {
    // Dividing by kPuffs - 1 makes the fan span 18 to 162 degrees, both ends included.
    const float a = eng::kPi * (0.1f + 0.8f * float(i) / float(kPuffs - 1));  // a fan rising off the ground
    const eng::Vec2 at = eng::Vec2::FromAngle(a) * (40 + 150 * out) + eng::Vec2{0, -30};
    const float r = 34 + 40 * out + 6 * float(i % 3);
    d.Circle(at, r, eng::Color(0.92f, 0.9f, 0.88f, 0.8f * (1 - p)));
    d.Circle(at + eng::Vec2{-r * 0.25f, r * 0.25f}, r * 0.55f, eng::Color(1, 1, 1, 0.5f * (1 - p)));
  }
  for (int i = 0; i < kBricks; ++i) {
    const float a = eng::kPi * (0.2f + 0.6f * float(i) / float(kBricks - 1));
    const eng::Vec2 v = eng::Vec2::FromAngle(a) * 520;
    const float t = p * 0.8f;
    // Thrown at 520 and pulled down by 900 t²: at the end t is 0.8, so a brick has flown 416
    // outwards and dropped 576.
    const eng::Vec2 at = v * t + eng::Vec2{0, -900 * t * t};
    d.RoundRect(at - eng::Vec2{11, 8}, {22, 16}, 3, debrisColor.WithAlpha(debrisColor.a * (1 - p)));
  }
}

}  // namespace SkyscraperGame
