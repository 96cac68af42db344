/*
 * Maps each pointer position into canvasRt's space and places rt there plus an offset, captured
 * once per drag and re-armed by OnEndDrag.
 */
#include "util/DragPanel.h"

#include "engine/scene/Node.h"

namespace dp {

void DragPanel::Awake() {
  if (!rt) rt = node();
  if (!canvasRt) canvasRt = node()->parent();
}

void DragPanel::OnDrag(eng::PointerEventData& e) {
  if (!rt || !canvasRt) return;
  const eng::Vec2 p = canvasRt->InverseTransformPoint(e.position);
  if (isFirst) {
    panelUguiPos = rt->localPosition() - p;
    isFirst = false;
  }
  rt->SetLocalPosition(p + panelUguiPos);
}

}  // namespace dp
