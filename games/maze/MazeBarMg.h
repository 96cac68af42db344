#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "games/maze/MazeTuning.h"

namespace eng {
class Rigidbody;
}

namespace MazeGame {

/// A bar that slides to and fro across a corridor and turns back at the markers in the wall
/// faces (nodes named "trun"). Its body is kinematic: it pushes penguins aside and passes
/// through the walls' line untouched.
class MazeBarMg : public eng::Component {
 public:
  eng::Ref<eng::Node> barRt;
  eng::Ref<eng::Rigidbody> rd2D;
  float speed = kTuning.speed;
  bool isLeftAndRight = true;
  eng::Vec2 velocity;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace MazeGame
