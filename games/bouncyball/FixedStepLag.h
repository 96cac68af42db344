#pragma once
#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace BouncyBallGame {

/// How far the frame's game time has run past the last fixed step (0 to one step). The ball
/// and the saucers move in the fixed steps; drawing them this much further along their way
/// keeps them gliding smoothly when frames and steps do not line up (60 frames a second over
/// 50 steps a second would otherwise stall them every sixth frame). The engine's step clock
/// starts with the game clock and catches up with it every frame, so its position follows
/// from the game time alone.
inline float FixedStepLag() {
  const auto& time = eng::Engine::Get().time();
  const double step = time.fixedDeltaTime();
  const double stepped = std::floor((time.time() + 1e-7) / step) * step;
  return float(std::clamp(time.time() - stepped, 0.0, step));
}

}  // namespace BouncyBallGame
