#include "games/kangaroo/GroundPosition.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "games/kangaroo/KangarooTuning.h"

namespace KanGarooGame {
namespace {
constexpr float kSettled = 0.01f;  // canvas units
}

void GroundPosition::AddXDistance(float x) {
  targetPos.x += ToCanvas(x);
  hasAddDistance = true;
  OnMapMoveBefor();
}

void GroundPosition::FixedUpdate() {
  const eng::Vec2 at = node()->localPosition();
  // A container at rest is left alone, so the strip's bodies are not moved every step.
  if (at != targetPos) {
    const eng::Vec2 step = (targetPos - at) * kTuning.scrollFollow;
    node()->SetLocalPosition(step.Length() < kSettled ? targetPos : at + step);
  }
  if (hasAddDistance && std::abs(ToWorld(node()->localPosition().x - targetPos.x)) < kTuning.scrollDone) {
    hasAddDistance = false;
    OnMapMoveEnd();
  }
}

}  // namespace KanGarooGame
