#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace CatchAnimalsGame {

class AnimalBaseMg;

/// A sheep's look-ahead sensor: what it meets just ahead of the sheep turns the sheep.
class SheepRotationTrigger : public eng::Component {
 public:
  eng::Ref<AnimalBaseMg> animal;

  void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace CatchAnimalsGame
