#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace NinjaEscapeGame {

class NinjaScnenMg;

/// On each obstacle and lava pool: on its first frame it adds the computer's flip marker
/// "triggerJump", 0.3 s of travel (at the speed then) and 20 units before it.
class ObstacleBase : public eng::Component {
 public:
  eng::Ref<NinjaScnenMg> scroller;
  float lift = 0;  ///< the obstacle's centre above its surface

  void Start() override;
};

}  // namespace NinjaEscapeGame
