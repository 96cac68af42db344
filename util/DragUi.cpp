/*
 * Moves m_rt by a grab offset fixed when the drag begins, and brackets the drag with the
 * subclass's StartDrag and EndDrag.
 */
#include "util/DragUi.h"

#include "engine/scene/Node.h"

namespace dp {

void DragUi::Awake() {
  if (!m_rt) m_rt = node();
}

void DragUi::OnBeginDrag(eng::PointerEventData& e) {
  if (!m_rt) return;
  offect = isPrecision ? m_rt->position() - e.position : eng::Vec2{};
  StartDrag();
}

void DragUi::OnDrag(eng::PointerEventData& e) {
  if (m_rt) m_rt->SetPosition(e.position + offect);
}

void DragUi::OnEndDrag(eng::PointerEventData& e) {
  if (!m_rt) return;
  // Placed once more before reporting, so EndDrag gets the release point.
  m_rt->SetPosition(e.position + offect);
  EndDrag(m_rt->anchoredPosition());
}

}  // namespace dp
