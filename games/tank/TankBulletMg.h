#pragma once
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Node;
class Rigidbody;
}  // namespace eng

namespace TankGame {

/// One shell: flies straight at a fixed speed until it meets a tank of the other side, a
/// stone or another shell, then pops and goes back to the pool. Shells pass through their own
/// tank. The shell's node is named "bullet"; its body is kinematic with a trigger collider.
class TankBulletMg : public eng::Component {
 public:
  eng::Ref<eng::Node> bulletRt;
  eng::Ref<eng::Image> bulletImg;
  std::string sprRed, sprBlue;  ///< pictures by side
  eng::Ref<eng::Node> shadowRt;
  eng::Ref<eng::Rigidbody> body;
  eng::Vec2 pathV2;   ///< unit direction of flight
  eng::Vec2 pointV2;  ///< where it was fired, in arena units
  float speed;
  bool isRed = true;

  TankBulletMg();
  eng::Vec2 GetPathV2() const { return pathV2; }
  bool InFlight() const;
  /// Shows the shell at the arena point, flying along path, for the side.
  void Init(bool red, eng::Vec2 point, eng::Vec2 path);
  /// The hit-pop where the shell is, and back to the pool.
  void Remove();

  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnDraw(eng::DrawList& list) override;

 private:
  eng::Vec2 ArenaPoint() const;
  std::vector<eng::Vec2> trail_;  ///< recent arena points, newest last
};

}  // namespace TankGame
