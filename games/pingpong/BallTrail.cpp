/*
 * Samples the followed object's place once a frame, drops samples that have grown too old and
 * draws the rest as one band.
 */
#include "games/pingpong/BallTrail.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace PingPongGame {
namespace {
constexpr float kMinStep = 2;  // a resting object lays no points
}

void BallTrail::LateUpdate() {
  const double now = eng::Engine::Get().time().time();
  // Expiry comes before the early return, so the streak still fades when emission stops or the
  // target disappears.
  std::erase_if(points_, [&](const Point& p) { return now - p.time > seconds; });
  if (!emitting || !target || !target->activeInHierarchy()) return;
  const eng::Vec2 at = target->localPosition();
  if (!points_.empty() && eng::Vec2::Distance(points_.back().at, at) < kMinStep) return;
  points_.push_back({at, now});
}

void BallTrail::OnDraw(eng::DrawList& list) {
  if (points_.size() < 2) return;
  std::vector<eng::Vec2> line;
  line.reserve(points_.size());
  // Points are stored oldest first; reversing them puts the wide, opaque end at the object.
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) line.push_back(it->at);
  list.Trail(line, width, width * 0.15f, color, color.WithAlpha(0));
}

}  // namespace PingPongGame
