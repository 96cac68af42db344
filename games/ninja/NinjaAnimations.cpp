/*
 * Adds animation states whose callbacks work out a node's pose from the seconds spent in the
 * state. Each call sets whole values and adds nothing to the last frame, so the pose doesn't drift
 * with the frame rate.
 */
#include "games/ninja/NinjaAnimations.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "games/ninja/NinjaEscapePictures.h"
#include "games/ninja/NinjaEscapeTuning.h"
#include "util/Sides.h"

namespace NinjaEscapeGame {
namespace {
// Seconds one running picture shows; the looping run state lasts two of them, 0.28 s.
constexpr float kStride = 0.14f;

void Show(eng::Node* n, const char* picture) {
  if (auto* img = n->GetComponent<eng::Image>()) img->SetPicture(picture);
}
}  // namespace

void AddNinjaStates(eng::Animator& animator, bool red) {
  const auto& frames = red ? Pictures::kNinjaRed : Pictures::kNinjaBlue;
  const std::string side = dp::Sides::Name(red);
  animator.AddState({"run " + side, 2 * kStride, true, [frames](eng::Node* n, float s) {
                       const int stride = s < kStride ? 0 : 1;
                       Show(n, frames[stride]);
                       // Undoes the turn that a "Rotate" state may have left on the same node.
                       n->SetLocalRotation(0);
                       // The bob is 0 at each picture change and peaks at 6 units halfway, at 0.07
                       // s and 0.21 s.
                       n->SetAnchoredPosition({0, kTuning.roleSize.y / 2 + 6 * std::abs(std::sin(eng::kPi * s / kStride))});
                     }, {}});
  animator.AddState({"Rotate " + side, kTuning.jumpTime, false, [frames](eng::Node* n, float s) {
                       Show(n, frames[0]);
                       n->SetLocalRotation(-360 * std::min(s / kTuning.jumpTime, 1.f));
                       n->SetAnchoredPosition({0, kTuning.roleSize.y / 2});
                     }, {}});
}

void AddThornStates(eng::Animator& animator) {
  animator.AddState({"Close", 0.25f, false, [](eng::Node* n, float s) {
                       Show(n, s < 0.05f ? Pictures::kThornOpen : Pictures::kThornShut);
                       const float k = std::sin(eng::kPi * std::min(s / 0.25f, 1.f));
                       const eng::Vec2 at = n->localScale();
                       // Keeps the sign of the y scale, since a trap on the middle line is turned
                       // over with y = -1 and would otherwise flip upright; at 0.125 s its scale
                       // is 1.15 by -1.15.
                       n->SetLocalScale({1 + 0.15f * k, std::copysign(1 + 0.15f * k, at.y)});
                     }, {}});
}

}  // namespace NinjaEscapeGame
