/*
 * Draws a fading streak along a ball's last positions, recorded after each frame's updates and
 * capped at kTuning.trailPoints.
 */
#include "games/pinball/BallTrail.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "games/pinball/PinballTuning.h"

namespace PinballGame {

void BallTrail::LateUpdate() {
  points_.insert(points_.begin(), node()->position());
  if (int(points_.size()) > kTuning.trailPoints) points_.resize(size_t(kTuning.trailPoints));
}

void BallTrail::OnDraw(eng::DrawList& list) {
  if (points_.size() < 2) return;
  std::vector<eng::Vec2> local;
  local.reserve(points_.size());
  // World points become local only when drawn, so the streak stays on the path flown.
  for (eng::Vec2 p : points_) local.push_back(node()->InverseTransformPoint(p));
  list.Trail(local, width, width * 0.2f, color.WithAlpha(color.a * 0.55f), color.WithAlpha(0));
}

}  // namespace PinballGame
