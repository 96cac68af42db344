/*
 * Builds the board game's clips as functions of time: each state has a name, a length, a loop
 * flag, a function that poses the node for the elapsed seconds, and timed events. The one-shot
 * poses clamp their progress to 1, so they hold the last pose if sampled late. The looped ones use
 * periodic curves instead, so the end of a round meets its start without a jump.
 */
#include "games/monopoly/MonopolyAnimations.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "games/monopoly/MonopolyPictures.h"

namespace Monopoly::MonopolyAnimations {
namespace {
using eng::kPi;

constexpr float kIdleSeconds = 1.6f;
constexpr float kHopSeconds = 0.45f;
constexpr float kHopHeight = 34;
constexpr float kEffectSeconds = 0.9f;
constexpr float kDiceSpinSeconds = 0.36f;

// A node without an Image keeps its look; only the scale and position of the effect then show.
void SetAlpha(eng::Node* n, float a) {
  if (auto* img = n->GetComponent<eng::Image>()) img->SetAlpha(a);
}

// An effect shows its picture and swells while it fades; rising ones drift up as they go.
void AddEffect(eng::Animator& a, const std::string& name, const char* picture, float rise) {
  a.AddState({name,
              kEffectSeconds,
              false,
              [picture, rise](eng::Node* n, float s) {
                const float t = std::min(s / kEffectSeconds, 1.f);
                if (auto* img = n->GetComponent<eng::Image>()) img->SetPicture(picture);
                // A quarter sine makes the growth fast at first and slow at the end: 0.6 at the
                // start, about 1.09 half-way and 1.3 at the end.
                n->SetLocalScale(0.6f + 0.7f * std::sin(t * kPi / 2));
                n->SetLocalPosition({0, rise * t});
                // Opaque for the first 60 percent, then a straight fade: at t = 0.8 the alpha is
                // 0.5.
                SetAlpha(n, t < 0.6f ? 1.f : 1 - (t - 0.6f) / 0.4f);
              },
              {{kEffectSeconds, "AniEnd"}}});
}
}  // namespace

void AddTokenStates(eng::Animator& a) {
  for (const char* side : {"red", "blue"}) {
    a.AddState({std::string("monopoly_animation_Idle_") + side,
                kIdleSeconds,
                true,
                [](eng::Node* n, float s) {
                  // One full wave per loop: at 0.4 s w is 1, so the token is 4 up, 1.02 wide and
                  // 0.98 high.
                  const float w = std::sin(2 * kPi * s / kIdleSeconds);
                  n->SetLocalPosition({0, 4 * w});
                  n->SetLocalScale({1 + 0.02f * w, 1 - 0.02f * w});
                },
                {}});
    a.AddState({std::string("monopoly_animation_move_") + side,
                kHopSeconds,
                false,
                [](eng::Node* n, float s) {
                  const float t = std::min(s / kHopSeconds, 1.f);
                  n->SetLocalPosition({0, kHopHeight * std::sin(kPi * t)});
                  // Wide and flat (1.08 by 0.92) on take-off and landing, narrow and tall (0.92 by
                  // 1.08) at the top of the hop.
                  const float squash = 0.08f * std::cos(2 * kPi * t);
                  n->SetLocalScale({1 + squash, 1 - squash});
                },
                {}});
  }
}

void AddEffectStates(eng::Animator& a) {
  AddEffect(a, "monopoly_animation_pay", Pictures::kFxPay, 0);
  for (const char* side : {"red", "blue"}) {
    AddEffect(a, std::string("monopoly_animation_positiveBuff_") + side, Pictures::kFxPositive, 60);
    AddEffect(a, std::string("monopoly_animation_negativeBuff_") + side, Pictures::kFxNegative, -30);
  }
}

void AddDiceStates(eng::Animator& a) {
  a.AddState({"monopoly_animation_playDice",
              kDiceSpinSeconds,
              true,
              [](eng::Node* n, float s) {
                // Needs no clamp: a whole turn, one bounce and one pulse all fit in one unit of t.
                const float t = s / kDiceSpinSeconds;
                n->SetLocalRotation(-360 * t);
                n->SetLocalPosition({0, 18 * std::abs(std::sin(kPi * t))});
                n->SetLocalScale(0.9f + 0.1f * std::cos(2 * kPi * t));
              },
              {}});
}

void AddFlipStates(eng::Animator& a) {
  const auto pose = [](eng::Node* n, float s) {
    const float t = std::min(s / kFlipSeconds, 1.f);
    const float grow = 1 + 0.3f * t * t;
    // The width falls to zero at t = 0.5 and opens again, which looks like a card turning over,
    // while the growth ends at 1.3.
    n->SetLocalScale({std::abs(std::cos(kPi * t)) * grow, grow});
  };
  // OnChange fires at 0.3 s, when the card is edge-on, so the change of picture is not seen.
  for (const char* name : {"LuckAni", "RandomAni"})
    a.AddState({name, kFlipSeconds, false, pose, {{kFlipSeconds / 2, "OnChange"}, {kFlipSeconds, "OnAniEnd"}}});
}

}  // namespace Monopoly::MonopolyAnimations
