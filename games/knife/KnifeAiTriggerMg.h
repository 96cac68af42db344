#pragma once
#include "engine/scene/Component.h"

namespace KnifeGame {

/// A zone beside the computer's throwing line that senses knives stuck in the stake as they
/// turn towards the line.
class KnifeAiTriggerMg : public eng::Component {
 public:
  bool IsKnifeTrigger = false;  ///< a knife is inside the zone

  void OnTriggerEnter(eng::Collider& other) override { Sense(other, true); }
  void OnTriggerStay(eng::Collider& other) override { Sense(other, true); }
  void OnTriggerExit(eng::Collider& other) override { Sense(other, false); }

 private:
  void Sense(eng::Collider& other, bool inside);
};

}  // namespace KnifeGame
