/*
 * Brackets the drawing of a node's children with a clip, and tests points against the masks on a
 * node and its ancestors.
 */
#include "engine/ui/RectMask.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace eng {

void RectMask::OnDraw(DrawList& list) { list.PushClip(node()->rectMin(), node()->size()); }
void RectMask::OnDrawAfterChildren(DrawList& list) { list.PopClip(); }

bool RectMask::Reveals(const Node* node, Vec2 canvasPoint) {
  // One enabled mask that misses the point is enough to hide it.
  for (const Node* n = node; n; n = n->parent())
    for (auto& c : n->components())
      if (auto* m = dynamic_cast<const RectMask*>(c.get()); m && m->enabled() && !n->ContainsWorldPoint(canvasPoint))
        return false;
  return true;
}

}  // namespace eng
