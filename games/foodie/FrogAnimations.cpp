/*
 * Computes a frog's look as a function of time and installs it as animator states. Each mood
 * function turns the seconds since its state began into a fresh FrogPose, kMoods adds the duration
 * and looping, and AddFrogStates makes a red and a blue state from each row. Nothing carries over
 * between frames, so a field a mood doesn't set returns to its default.
 */
#include "games/foodie/FrogAnimations.h"

#include <cmath>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "games/foodie/FoodieTuning.h"
#include "games/foodie/FoodieTypes.h"
#include "games/foodie/FrogView.h"

namespace FoodieGame {
namespace {
using Eyes = FrogPose::Eyes;
constexpr float kTau = 2 * eng::kPi;

FrogPose Idle(float t) {
  FrogPose p;
  // The breathing period of 1.2 s fits twice into the 2.4 s loop, so the loop restarts without a
  // jump.
  p.squash = 1 + 0.025f * std::sin(kTau * t / 1.2f);
  if (t > 2.0f && t < 2.14f) p.eyes = Eyes::Blink;
  return p;
}

// Out to the plate by the time the food is taken, and back with it as fast as the food flies.
FrogPose Attack(float t) {
  FrogPose p;
  const float reach = kTuning.shotReach, back = kTuning.foodMoveTime;
  // The tongue is fully out at 0.25 s and back in at 0.25 + 0.25 = 0.5 s. The clamp holds it in if
  // t runs past that.
  p.tongue = t < reach ? eng::Evaluate(eng::Ease::OutQuad, t / reach)
                       : 1 - eng::Evaluate(eng::kDefaultEase, std::min(1.f, (t - reach) / back));
  p.mouth = t < reach + back * 0.9f ? 1 : 0.3f;
  p.squash = 1 + 0.06f * std::sin(eng::kPi * std::min(1.f, t / (reach + back)));
  return p;
}

FrogPose Happy(float t) {
  FrogPose p;
  p.eyes = Eyes::Happy;
  p.smile = 1;
  p.blush = 1;
  // The absolute value turns one sine wave into two hops per 0.5 s loop, both starting and ending
  // at rest.
  p.squash = 1 + 0.09f * std::fabs(std::sin(kTau * t / 0.5f));
  return p;
}

FrogPose Suffer(float t) {
  FrogPose p;
  p.eyes = Eyes::Sad;
  p.smile = -1;
  p.sick = 1 - 0.5f * t;
  p.tear = std::fmod(t * 1.6f, 1.f);
  // The shaking fades to nothing at 0.5 s; without the max, the factor would turn negative and the
  // shaking would grow again.
  p.lean = 10 * std::sin(t * 38) * std::max(0.f, 1 - 2 * t);
  p.squash = 0.94f;
  return p;
}

FrogPose Cooldown(float t) {
  FrogPose p;
  p.eyes = Eyes::Squint;
  p.smile = -0.35f;
  p.lean = 6 * std::sin(t * 30) * std::max(0.f, 1 - 3 * t);
  p.squash = 0.96f;
  return p;
}

FrogPose Dizzy(float t) {
  FrogPose p;
  p.eyes = Eyes::Dizzy;
  p.mouth = 0.35f;
  p.soot = 1;
  p.stars = true;
  // One full turn takes 0.75 s, the length of the loop. The lean matches it and the squash fits
  // twice, so all three join up.
  p.spin = kTau * t / 0.75f;
  p.lean = 12 * std::sin(kTau * t / 0.75f);
  p.squash = 0.95f + 0.04f * std::sin(kTau * t / 0.375f);
  return p;
}

struct Mood {
  EFrogState state;
  float duration;
  bool loop;
  FrogPose (*pose)(float);
};

constexpr Mood kMoods[] = {
    {EFrogState::Idle, 2.4f, true, Idle},
    {EFrogState::Attack, kTuning.shotReach + kTuning.shotResolve, false, Attack},
    {EFrogState::Happy, 0.5f, true, Happy},
    {EFrogState::Suffer, kTuning.sufferTime, false, Suffer},
    {EFrogState::CD, kTuning.cdTime, false, Cooldown},
    {EFrogState::Dizz, 0.75f, true, Dizzy},
};
}  // namespace

void AddFrogStates(eng::Animator& animator) {
  for (const Mood& mood : kMoods)
    for (bool red : {true, false}) {
      eng::AnimState s;
      s.name = AniName(AniFor(mood.state, red));
      s.duration = mood.duration;
      s.loop = mood.loop;
      // Captures the function pointer by value, so the state doesn't refer to the loop variable
      // after the loop has moved on.
      s.apply = [pose = mood.pose](eng::Node* n, float t) {
        if (auto* view = n->GetComponent<FrogView>()) view->pose = pose(t);
      };
      animator.AddState(std::move(s));
    }
}

}  // namespace FoodieGame
