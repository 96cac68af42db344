/*
 * Builds the animation states of the penguins and the spikes. Each state pairs a name and a length
 * with a function that poses a node for a given time in seconds. The pose functions keep no state
 * of their own: they compute rotation, scale and tint afresh from the time, so any moment can be
 * shown on its own.
 */
#include "games/maze/MazeAnimations.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "games/maze/MazeTuning.h"

namespace MazeGame {
namespace {
constexpr float kIdleTime = 1.4f;
constexpr float kMoveTime = 0.36f;
constexpr float kDownScale = 0.25f;  ///< sunk spikes show only their tips
constexpr eng::Color kHurtFlash = eng::Color::Rgb255(255, 190, 170);

void Tint(eng::Node* n, eng::Color c) {
  if (auto* img = n->GetComponent<eng::Image>()) img->SetColor(c);
}

void Breathe(eng::Node* n, float s) {
  const float k = std::sin(s / kIdleTime * 2 * eng::kPi);
  n->SetLocalRotation(0);
  n->SetLocalScale({1 + 0.02f * k, 1 - 0.03f * k});
  Tint(n, eng::Color::White());
}

// Leans 9 degrees to each side per cycle, and stretches at both leans because the height uses the
// absolute value.
void Waddle(eng::Node* n, float s) {
  const float k = std::sin(s / kMoveTime * 2 * eng::kPi);
  n->SetLocalRotation(9 * k);
  n->SetLocalScale({1, 1 + 0.04f * std::abs(k)});
  Tint(n, eng::Color::White());
}

// One full turn that slows down, with two flashes, over the hurt time.
void Spin(eng::Node* n, float s) {
  // Capped at 1, so a time past the end holds the final pose: a full turn, normal scale, white.
  const float t = std::min(s / kTuning.hurtTime, 1.f);
  n->SetLocalRotation(360 * eng::Evaluate(eng::Ease::OutCubic, t));
  n->SetLocalScale(1 - 0.12f * std::sin(t * eng::kPi));
  // The factor 1 - t weakens each later flash and brings the tint back to white at the end.
  Tint(n, eng::Color::Lerp(eng::Color::White(), kHurtFlash, std::abs(std::sin(t * eng::kPi * 4)) * (1 - t)));
}

void Spikes(eng::Node* n, float scale, float alpha) {
  n->SetLocalScale(scale);
  Tint(n, eng::Color(1, 1, 1, alpha));
}
}  // namespace

std::string PenguinStateName(EPenguinState state, bool red) {
  const char* what = state == EPenguinState::Idle ? "idle" : state == EPenguinState::Run ? "move" : "damage";
  return std::string("maze_animation_") + what + (red ? "_red" : "_blue");
}

std::string ThornStateName(EThornState state) {
  switch (state) {
    case EThornState::On: return "maze_animation_coneOnState";
    case EThornState::Off: return "maze_animation_coneOffState";
    case EThornState::PlayOn: return "maze_animation_coneOn";
    case EThornState::PlayOff: return "maze_animation_coneOff";
  }
  // Reached only when the value matches none of the cases above.
  return "";
}

eng::AnimState PenguinAnimation(EPenguinState state, bool red) {
  switch (state) {
    case EPenguinState::Idle: return {PenguinStateName(state, red), kIdleTime, true, Breathe, {}};
    case EPenguinState::Run: return {PenguinStateName(state, red), kMoveTime, true, Waddle, {}};
    case EPenguinState::Hurt: return {PenguinStateName(state, red), kTuning.hurtTime, false, Spin, {}};
  }
  return {};
}

eng::AnimState ThornAnimation(EThornState state) {
  const std::string name = ThornStateName(state);
  switch (state) {
    case EThornState::On: return {name, 1, true, [](eng::Node* n, float) { Spikes(n, 1, 1); }, {}};
    case EThornState::Off: return {name, 1, true, [](eng::Node* n, float) { Spikes(n, kDownScale, 0.55f); }, {}};
    case EThornState::PlayOn:
      return {name, kTuning.thornPlayOnTime, false,
              [](eng::Node* n, float s) {
                // OutBack runs past 1 before it settles, so the spikes briefly grow over full
                // size; only the opacity is capped at 1. The start matches the Off pose and the
                // end the On pose, so neither change jumps.
                const float t = eng::Evaluate(eng::Ease::OutBack, std::min(s / kTuning.thornPlayOnTime, 1.f));
                Spikes(n, kDownScale + (1 - kDownScale) * t, 0.55f + 0.45f * std::min(t, 1.f));
              },
              {}};
    case EThornState::PlayOff:
      return {name, kTuning.thornPlayOffTime, false,
              [](eng::Node* n, float s) {
                // The reverse path, slow at first: halfway through, t is 0.25 and the scale still
                // about 0.81.
                const float t = eng::Evaluate(eng::Ease::InQuad, std::min(s / kTuning.thornPlayOffTime, 1.f));
                Spikes(n, 1 - (1 - kDownScale) * t, 1 - 0.45f * t);
              },
              {}};
  }
  return {};
}

}  // namespace MazeGame
