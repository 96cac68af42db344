/*
 * Poses a bull's parts from the time spent in a state, using sine waves that close at the end of
 * each cycle, so the loops don't jump. Idle and Push both set position, rotation and scale of all
 * six parts, so switching states leaves nothing behind.
 */
#include "games/bullfight/BullMotion.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "games/bullfight/BullfightTuning.h"

namespace BullFightGame::BullMotion {
namespace {
void Place(eng::Node* bull, const char* part, eng::Vec2 at, float rotation = 0, eng::Vec2 scale = {1, 1}) {
  if (eng::Node* n = bull->Find(part)) {
    n->SetLocalPosition(at);
    n->SetLocalRotation(rotation);
    n->SetLocalScale(scale);
  }
}

void Idle(eng::Node* bull, float t) {
  const float phase = 2 * eng::kPi * t / kTuning.idleCycle;
  const float breath = 0.5f + 0.5f * std::sin(phase);
  Place(bull, "Body", {0, 0}, 0, {1 + 0.025f * breath, 1 - 0.01f * breath});
  Place(bull, "Tail", TailRest(), 14 * std::sin(phase));
  for (int i = 0; i < 4; ++i) Place(bull, kHoofs[i], HoofRest(i));
}

void Push(eng::Node* bull, float t) {
  const float phase = 2 * eng::kPi * t / kTuning.pushCycle;
  const float stride = kTuning.hoofSize * 0.35f;
  // Diagonal pairs step together, as a trotting animal's do.
  for (int i = 0; i < 4; ++i) {
    const float sign = (i == 0 || i == 3) ? 1.f : -1.f;
    Place(bull, kHoofs[i], HoofRest(i) + eng::Vec2{0, sign * stride * std::sin(phase)});
  }
  // Runs at twice the stride's rate, once per diagonal pair; the body's forward shift swings
  // between 2 and 10 and so never falls behind rest.
  const float strain = std::sin(2 * phase);
  Place(bull, "Body", {4 * std::sin(phase), 6 + 4 * strain}, 2.5f * std::sin(phase), {1.03f, 0.99f});
  Place(bull, "Tail", TailRest(), 35 * std::sin(2 * phase));
}
}  // namespace

// Indices 0 and 1 are the front pair, odd ones the right side: hoof 0 rests at (-136, 61.6), hoof
// 3 at (112.2, -96.8).
eng::Vec2 HoofRest(int i) {
  const float x = kTuning.bullWidth * (i < 2 ? 0.40f : 0.33f);
  const float y = kTuning.bullLength * (i < 2 ? 0.14f : -0.22f);
  return {(i % 2 ? x : -x), y};
}

eng::Vec2 TailRest() { return {0, -kTuning.bullLength * 0.34f}; }

void AddStates(eng::Animator& animator, const std::string& idle, const std::string& push) {
  animator.AddState({idle, kTuning.idleCycle, true, Idle, {}});
  animator.AddState({push, kTuning.pushCycle, true, Push, {}});
}

}  // namespace BullFightGame::BullMotion
