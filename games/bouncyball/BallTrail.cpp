#include "games/bouncyball/BallTrail.h"

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "games/bouncyball/Ball.h"
#include "games/bouncyball/BouncyBallTuning.h"
#include "util/Palette.h"

namespace BouncyBallGame {

void BallTrail::LateUpdate() {
  if (!ball || !ball->run) {
    points_.clear();
    return;
  }
  const eng::Vec2 at = ball->ShownPosition();
  // A serve puts the ball back in the middle: a streak across the field would be a lie.
  if (!points_.empty() && eng::Vec2::Distance(points_.front(), at) > 8 * kTuning.ballRadius) points_.clear();
  points_.push_front(at);
  while (int(points_.size()) > kTuning.trailPoints) points_.pop_back();
}

void BallTrail::OnDraw(eng::DrawList& list) {
  if (points_.size() < 2) return;
  const std::vector<eng::Vec2> pts(points_.begin(), points_.end());
  const float r = kTuning.ballRadius;
  list.Trail(pts, r * 1.7f, r * 0.2f, dp::Palette::Gold.WithAlpha(0.45f), dp::Palette::Gold.WithAlpha(0));
  list.Trail(pts, r * 0.9f, r * 0.1f, eng::Color(1, 1, 1, 0.55f), eng::Color(1, 1, 1, 0));
}

}  // namespace BouncyBallGame
