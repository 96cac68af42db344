/*
 * Builds the animator states for a struck hull and a muzzle flash, each posing its node from the
 * seconds played. Progress is clamped to 1, so a late frame still lands on the final pose.
 */
#include "games/tank/TankAnimations.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace TankGame {
namespace {
constexpr float kHitTime = 0.36f;
constexpr float kFireTime = 0.14f;
constexpr eng::Color kScorched = eng::Color::Rgb255(255, 150, 110);
}  // namespace

std::string HitStateName(bool red) { return std::string("tank_hit_") + (red ? "red" : "blue"); }

eng::AnimState HitState(bool red) {
  return {HitStateName(red), kHitTime, false,
          [](eng::Node* n, float s) {
            const float t = std::min(s / kHitTime, 1.f);
            // One and a half swings that die away: at t = 1/6 the sine is 1 and wobble 0.83,
            // making the hull about 8% wider and 7% flatter.
            const float wobble = std::sin(t * eng::kPi * 3) * (1 - t);
            n->SetLocalScale({1 + 0.1f * wobble, 1 - 0.08f * wobble});
            // Two hot blinks that die away.
            if (auto* img = n->GetComponent<eng::Image>())
              img->SetColor(eng::Color::Lerp(eng::Color::White(), kScorched, std::abs(std::sin(t * eng::kPi * 2)) * (1 - t)));
          },
          {}};
}

eng::AnimState FireState() {
  return {kFireState, kFireTime, false,
          [](eng::Node* n, float s) {
            const float t = std::min(s / kFireTime, 1.f);
            // Full size comes halfway, at 0.07 s; the explicit 0 avoids the tiny remainder of a
            // floating-point sin(pi).
            n->SetLocalScale(t < 1 ? std::sin(t * eng::kPi) : 0.f);
          },
          {}};
}

}  // namespace TankGame
