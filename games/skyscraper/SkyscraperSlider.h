#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
class Rigidbody;
}  // namespace eng

namespace SkyscraperGame {

/// The crane's trolley: slides along the jib and turns at either end, every physics step. Its
/// body is kinematic and moved by velocity, so a block hanging from it swings along at the
/// trolley's speed and keeps that speed when it is let go.
class SkyscraperSlider : public eng::Component {
 public:
  eng::Ref<eng::Node> sliderRt;
  eng::Ref<eng::Rigidbody> sliderJoint;  ///< the trolley's kinematic body
  float speed = 0;
  float _speed = 0;  ///< current signed velocity along the jib

  /// The trolley's position along the jib (0 at the centre).
  float x() const;
  /// Stops the trolley where it is (the race is over).
  void Halt();

  void Awake() override;
  void FixedUpdate() override;

 private:
  void Drive();
  bool halted_ = false;
};

}  // namespace SkyscraperGame
