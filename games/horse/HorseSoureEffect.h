#pragma once
#include "engine/scene/Component.h"

namespace HorseRacing {

/// Hides the score sparkle once its animation has played out, so it is ready for the next.
class HorseSoureEffect : public eng::Component {
 public:
  void Awake() override;
};

}  // namespace HorseRacing
