#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Animator;
}

namespace NinjaEscapeGame {

/// A thorn trap: when a ninja's body touches it, its jaws snap shut ("Close") and stay shut.
class NinjaObstacleThornMg : public eng::Component {
 public:
  eng::Ref<eng::Animator> animator;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  bool closed_ = false;
};

}  // namespace NinjaEscapeGame
