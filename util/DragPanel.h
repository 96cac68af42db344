#pragma once
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
}

namespace dp {

/// A panel that follows the finger: the point grabbed at the first drag event stays under it.
/// Positions are in the space of canvasRt (the panel's parent unless set).
class DragPanel : public eng::Component, public eng::IDragHandler, public eng::IEndDragHandler {
 public:
  eng::Ref<eng::Node> rt;
  eng::Ref<eng::Node> canvasRt;
  bool isFirst = true;
  eng::Vec2 panelUguiPos;  ///< the panel's position minus the grab point

  void Awake() override;
  void OnDrag(eng::PointerEventData& e) override;
  void OnEndDrag(eng::PointerEventData&) override { isFirst = true; }
};

}  // namespace dp
