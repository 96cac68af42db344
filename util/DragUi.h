#pragma once
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
}

namespace dp {

/// Base of a control that is picked up and dropped: it follows the pointer (keeping the grab
/// offset when isPrecision) and tells its subclass when the drag starts and where it ended.
class DragUi : public eng::Component,
               public eng::IBeginDragHandler,
               public eng::IDragHandler,
               public eng::IEndDragHandler {
 public:
  bool isPrecision = true;
  eng::Vec2 offect;
  eng::Ref<eng::Node> m_rt;

  void Awake() override;
  void OnBeginDrag(eng::PointerEventData& e) override;
  void OnDrag(eng::PointerEventData& e) override;
  void OnEndDrag(eng::PointerEventData& e) override;

 protected:
  virtual void StartDrag() = 0;
  /// The anchored position the control was dropped at.
  virtual void EndDrag(eng::Vec2 position) = 0;
};

}  // namespace dp
