#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Rigidbody;
}

namespace MonkeyJumping {

/// One plank of a side's stack. Sliding planks move left and right on the physics steps and
/// turn back beyond the travel; the top plank (named "woodEnd") has speed 0 and stays put.
class WoodMg : public eng::Component {
 public:
  eng::Ref<eng::Node> woodRt;
  eng::Ref<eng::Rigidbody> rb2d;
  float speed = 100;
  float travel = 155;  ///< it turns back beyond +-travel
  int woodIndex = 0;   ///< its level number
  bool startsLeft = false;  ///< its first slide goes left

  float x() const;
  /// Where the plank will be after `time` seconds: the triangle wave of its travel.
  float GetPoint(float time) const;
  void Start() override;
  void FixedUpdate() override;

 private:
  float _speed = 0;  ///< current signed velocity
};

}  // namespace MonkeyJumping
