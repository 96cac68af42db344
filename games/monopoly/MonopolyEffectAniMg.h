#pragma once
#include "engine/scene/Component.h"

namespace Monopoly {

/// Hides its own object when its effect animation ends.
class MonopolyEffectAniMg : public eng::Component {
 public:
  void Awake() override;

 private:
  void AniEnd();
};

}  // namespace Monopoly
