#pragma once
#include "engine/base/Vec2.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace dp {

/// Press feedback: a tap plays the tap sound and bounces the object to 0.8 of its size and back.
class ScaleAni : public eng::Component, public eng::IPointerClickHandler {
 public:
  eng::Vec2 oldV3{1, 1};
  void Awake() override;
  void OnPointerClick(eng::PointerEventData&) override;
};

}  // namespace dp
