#pragma once
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace SkyscraperGame {

/// The dust cloud and flying bricks of a block that hit the ground. Its Animator state
/// "house_smoke" runs `progress` from 0 to 1; outside that it draws nothing.
class SkyscraperSmoke : public eng::Component {
 public:
  float progress = 0;
  eng::Color debrisColor = eng::Color::White();

  /// Shows the cloud and starts it from the beginning.
  void Play();
  void OnDraw(eng::DrawList& list) override;
};

}  // namespace SkyscraperGame
