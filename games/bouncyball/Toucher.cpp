#include "games/bouncyball/Toucher.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "util/PlayerKeys.h"

namespace BouncyBallGame {

void Toucher::Update() {
  const auto& input = eng::Engine::Get().input();
  // Each new finger inside the area is a tap of its own.
  for (const eng::Touch& t : input.touches())
    if (t.phase == eng::TouchPhase::Began && node()->ContainsWorldPoint(t.position)) onEventTouch();
  if (Pressed()) onEventTouch();
}

bool Toucher::Pressed() const {
  const auto& input = eng::Engine::Get().input();
  if (input.GetMouseButtonDown() && node()->ContainsWorldPoint(input.mousePosition())) return true;
  return dp::PlayerKeys::ActionDown(isRed);
}

}  // namespace BouncyBallGame
