/*
 * Pulses a heart's scale while the course runs and leaves it as it is when play stops.
 */
#include "games/ninja/NinjaHpMg.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "games/ninja/NinjaEscapeTuning.h"
#include "games/ninja/NinjaScnenMg.h"

namespace NinjaEscapeGame {

void NinjaHpMg::Update() {
  if (!scroller || !scroller->IsPlaying()) return;
  scale_ += dir_ * kTuning.hpSpeed * eng::Engine::Get().time().deltaTime();
  // The direction is set, not toggled, so a long frame that overshoots the limit cannot make the
  // heart jitter there.
  if (scale_ < kTuning.hpMin) dir_ = 1;
  if (scale_ > kTuning.hpMax) dir_ = -1;
  // Turned-over hearts (on the middle line) keep their turn.
  const eng::Vec2 s = node()->localScale();
  node()->SetLocalScale({scale_, std::copysign(scale_, s.y)});
}

}  // namespace NinjaEscapeGame
