#pragma once
#include "engine/base/Vec2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Node;
class Rigidbody;
}  // namespace eng

namespace PinballGame {

/// One ball: it flies straight at a fixed speed and turns only where it bounces. It ends when
/// it touches its own side's end wall, or after 3 seconds without touching a box.
class BallMg : public eng::Component {
 public:
  eng::Ref<eng::Node> ballRt;
  eng::Vec2 pathV2{0, 1};
  eng::Ref<eng::Rigidbody> rb2D;
  bool isMove = false;
  eng::Ref<eng::Image> img;
  const char* sprBlue = nullptr;
  float speed = 0;
  int layerMask = 0;
  bool isRed = true;

  void Init(bool red, eng::Vec2 point, eng::Vec2 path);
  /// Stands the ball still for good (the game has ended).
  void Freeze();

  void FixedUpdate() override;
  void OnCollisionEnter(const eng::Collision& collision) override;
  void OnCollisionStay(const eng::Collision& collision) override;

 private:
  void OnContact(const eng::Collision& collision);
  void RestartRemoval();
  /// The ball leaves play; reason "wall" or "time".
  void End(const char* reason);
  eng::Routine Removal();
  eng::RoutineHandle removal_;
  float worldScale_ = 1;
};

}  // namespace PinballGame
