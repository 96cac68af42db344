#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class ParticleSystem;
}

namespace dp {

/// Runs a particle system of the interface on unscaled time, so sparks on a dialog keep
/// moving while the game is paused (time scale 0). Without a particle system on its node it
/// switches itself off.
class PartToUI : public eng::Component {
 public:
  eng::Ref<eng::ParticleSystem> particles;

  void Awake() override;
  void Update() override;
};

}  // namespace dp
