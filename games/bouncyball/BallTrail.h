#pragma once
#include <deque>

#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace BouncyBallGame {

class Ball;

/// The streak behind the ball: its last few positions, drawn as a tapering glow. It sits in
/// the field's space beside the ball and starts afresh at every serve.
class BallTrail : public eng::Component {
 public:
  eng::Ref<Ball> ball;

  void LateUpdate() override;
  void OnDraw(eng::DrawList& list) override;

 private:
  std::deque<eng::Vec2> points_;
};

}  // namespace BouncyBallGame
