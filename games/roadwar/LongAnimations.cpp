/*
 * Builds the dragon's movements as functions that turn the seconds within a state into a pose, and
 * adds them to an animator under names ending in the side. Each pose sets rotation, position,
 * scale and opacity in full, so nothing is left over from the state played before.
 */
#include "games/roadwar/LongAnimations.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "util/Sides.h"

namespace RoadWarGame {
namespace {
void SetAlpha(eng::Node* n, float a) {
  if (auto* img = n->GetComponent<eng::Image>()) img->SetColor(img->color().WithAlpha(a));
}

// A waddle from foot to foot; bigger dragons stride slower.
eng::AnimState Run(const std::string& name, float stride) {
  // The stride is captured by value because the function outlives this call. One stride holds two
  // hops: at 0.36 s, the dragon leans 6 and is 8 up at 0.09 s, is level and down at 0.18 s, and
  // leans -6 at 0.27 s.
  return {name, stride, true, [stride](eng::Node* n, float s) {
            const float w = 2 * eng::kPi * s / stride;
            n->SetLocalRotation(6 * std::sin(w));
            n->SetLocalPosition({0, 8 * std::abs(std::sin(w))});
            n->SetLocalScale(1);
            SetAlpha(n, 1);
          }, {}};
}

// Lunges forward and snaps back, over and over while the fight lasts.
eng::AnimState Attack(const std::string& name) {
  return {name, 0.3f, true, [](eng::Node* n, float s) {
            // Half a sine wave, 0 at both ends, so the loop has no jump; at 0.15 s the lunge is 40
            // long.
            const float k = std::sin(eng::kPi * s / 0.3f);
            n->SetLocalRotation(0);
            n->SetLocalPosition({0, 40 * k});
            n->SetLocalScale({1 + 0.08f * k, 1 - 0.05f * k});
            SetAlpha(n, 1);
          }, {}};
}

eng::AnimState Roar(const std::string& name) {
  return {name, 1.2f, false, [](eng::Node* n, float s) {
            const float t = std::min(s / 1.2f, 1.f);
            // The fast sine makes the swelling tremble by up to 30 percent, while the slow one
            // brings the scale back to 1 at the end.
            const float k = std::sin(eng::kPi * t) * (1 + 0.3f * std::sin(30 * s));
            n->SetLocalRotation(0);
            n->SetLocalPosition({0, 0});
            n->SetLocalScale(1 + 0.18f * k);
            SetAlpha(n, 1);
          }, {}};
}

eng::AnimState Die(const std::string& name) {
  return {name, 1.0f, false, [](eng::Node* n, float s) {
            // The clamp holds the last pose for later times: turned by 200, scaled to 0.55 and at
            // 0.35 opacity.
            const float t = std::min(s, 1.f);
            n->SetLocalRotation(200 * t);
            n->SetLocalPosition({0, -30 * t});
            n->SetLocalScale(1 - 0.45f * t);
            SetAlpha(n, 1 - 0.65f * t);
          }, {}};
}
}  // namespace

void AddLongStates(eng::Animator& animator, bool red) {
  const std::string side = std::string("_") + dp::Sides::Name(red);
  animator.AddState(Run("roadwar_small_sun" + side, 0.36f));
  animator.AddState(Run("roadwar_secondary_sun" + side, 0.44f));
  animator.AddState(Run("roadwar_big_sun" + side, 0.52f));
  animator.AddState(Attack("roadwar_big_attack" + side));
  animator.AddState(Roar("roadwar_big_roar" + side));
  animator.AddState(Die("roadwar_big_die" + side));
}

}  // namespace RoadWarGame
