#pragma once
#include "engine/scene/Component.h"

namespace FoodieGame {

/// The explosion in a frog's face: a flash, a ring of fire and smoke that drifts off. It hides
/// its own node when it is over, so the next bomb only needs to switch it on again.
class BoomEffect : public eng::Component {
 public:
  float duration = 0.7f;

  void Restart() { time_ = 0; }
  void OnEnable() override { Restart(); }
  void Update() override;
  void OnDraw(eng::DrawList& list) override;

 private:
  float time_ = 0;
};

}  // namespace FoodieGame
