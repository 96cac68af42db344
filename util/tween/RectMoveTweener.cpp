/*
 * Writes tween positions to the target node, falling back to the component's own node whenever no
 * target is set.
 */
#include "util/tween/RectMoveTweener.h"

#include "engine/scene/Node.h"

namespace FrameWork {

void RectMoveTweener::Resolve() {
  if (!target) target = node();
}

void RectMoveTweener::Set(eng::Vec2 start, eng::Vec2 end) {
  StartPos = start;
  EndPos = end;
  Resolve();
}

void RectMoveTweener::Move(eng::Vec2 p) {
  Resolve();
  target->SetAnchoredPosition(p);
}

}  // namespace FrameWork
