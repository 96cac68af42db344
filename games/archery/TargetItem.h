#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace ArcheryGame {

/// One target on the wheel. The first shot arrow that crosses it knocks it down: it hides,
/// bursts, sounds and tells the wheel its index and the arrow's side. Arrows fly on through.
class TargetItem : public eng::Component {
 public:
  int Index = 0;  ///< its entry in the map's layout
  std::function<void(int index, bool isRed)> OnTarget;

  void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace ArcheryGame
