#pragma once
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
}

namespace PingPongGame {

/// A short streak behind a moving object: the places it passed in the last moments, drawn as
/// a tapering, fading band. It lives on a node that shares the followed object's parent space.
class BallTrail : public eng::Component {
 public:
  eng::Ref<eng::Node> target;
  float seconds = 0.15f;  ///< how long a passed point stays
  float width = 40;
  eng::Color color = eng::Color::White();
  /// While off, no new points are laid and the streak fades away.
  bool emitting = true;

  void Clear() { points_.clear(); }
  int pointCount() const { return int(points_.size()); }

  void LateUpdate() override;
  void OnDraw(eng::DrawList& list) override;

 private:
  struct Point {
    eng::Vec2 at;
    double time;
  };
  std::vector<Point> points_;
};

}  // namespace PingPongGame
