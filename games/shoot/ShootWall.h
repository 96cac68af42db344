#pragma once
#include "engine/scene/Component.h"

namespace ShootGame {

/// A wall that swallows the shots reaching it, with a burst of its colour. Anything else that
/// touches it (a target gliding by) is left alone.
class ShootWall : public eng::Component {
 public:
  bool isRed = true;

  void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace ShootGame
