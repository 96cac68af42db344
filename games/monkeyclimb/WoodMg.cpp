#include "games/monkeyclimb/WoodMg.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace MonkeyJumping {

void WoodMg::Start() { _speed = startsLeft ? -speed : speed; }

float WoodMg::x() const { return woodRt ? woodRt->anchoredPosition().x : 0.f; }

void WoodMg::FixedUpdate() {
  if (!woodRt || speed == 0) return;
  const eng::Vec2 p = woodRt->anchoredPosition();
  const float nx = p.x + _speed * eng::Engine::Get().time().fixedDeltaTime();
  if (nx > travel) _speed = -speed;
  else if (nx < -travel) _speed = speed;
  woodRt->SetAnchoredPosition({nx, p.y});
}

// The plank's motion unfolded onto one lap of 4 * travel: phase 0 ... 2 * travel runs right
// from -travel to +travel, the rest runs back. Any look-ahead folds back onto the lap, and a
// plank that overshot its turning point a little is read as standing on it.
float WoodMg::GetPoint(float time) const {
  if (speed == 0 || travel <= 0) return x();
  const float lap = 4 * travel;
  const float px = std::clamp(x(), -travel, travel);
  const float phase = _speed >= 0 ? px + travel : 3 * travel - px;
  const float s = std::fmod(phase + std::fabs(speed) * std::max(time, 0.f), lap);
  return s <= 2 * travel ? s - travel : 3 * travel - s;
}

}  // namespace MonkeyJumping
