#pragma once
#include "engine/base/Signal.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace KanGarooGame {

/// A side's scrolling container: it holds the pair and the strip and eases back after every
/// landing, so the pair's midpoint stays where it was on screen.
class GroundPosition : public eng::Component {
 public:
  /// Where the container rests, in the side's frame (canvas units); moved by landings.
  eng::Vec2 targetPos;
  eng::Signal<> OnMapMoveBefor;
  eng::Signal<> OnMapMoveEnd;
  bool hasAddDistance = false;

  /// Moves the resting place by x world units and announces the scroll.
  void AddXDistance(float x);

  void FixedUpdate() override;
};

}  // namespace KanGarooGame
