#include "games/bouncyball/Toucher.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "util/TapsBySide.h"

namespace BouncyBallGame {

void Toucher::Update() {
  // Each new finger inside the area is a tap of its own; the side's key presses it too.
  for (const dp::SideTap& tap : dp::TapsBySide(eng::Engine::Get().input()).taps())
    if (tap.pointed ? node()->ContainsWorldPoint(tap.point) : tap.red == isRed) onEventTouch();
}

}  // namespace BouncyBallGame
