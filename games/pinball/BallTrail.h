#pragma once
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace PinballGame {

/// A short fading streak behind a ball, so a fast stream stays readable.
class BallTrail : public eng::Component {
 public:
  eng::Color color = eng::Color::White();
  float width = 30;

  void LateUpdate() override;
  void OnDraw(eng::DrawList& list) override;

 private:
  std::vector<eng::Vec2> points_;  ///< world positions, newest first
};

}  // namespace PinballGame
