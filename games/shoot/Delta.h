#pragma once
#include "engine/scene/Component.h"

namespace ShootGame {

/// The burst where a shot ends: a flash and sparks in a side's colour, gone after 5 seconds.
class Delta : public eng::Component {
 public:
  bool isRed = true;
  bool run = false;
  double runStartTime = 0;

  /// Starts its clock.
  void Run();

  void FixedUpdate() override;
  void OnDraw(eng::DrawList& list) override;
};

}  // namespace ShootGame
