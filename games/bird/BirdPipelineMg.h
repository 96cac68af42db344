#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Component.h"
#include "games/bird/BirdTypes.h"

namespace BirdGame {

/// One bar: it sticks in from one edge of the lane, falls at the game's current speed and
/// is put away (hidden, for reuse) once it has left the lane at the bottom.
class BirdPipelineMg : public eng::Component {
 public:
  eng::Ref<eng::Node> pipelineRt;
  EPipelineType PipelineType = EPipelineType::right;
  float PipelineHeight = 0;  ///< how far the bar reaches into the lane

  /// Shows the bar at the top, sticking `height` in from the side's edge.
  void Init(EPipelineType type, int height);

  void Update() override;
};

}  // namespace BirdGame
