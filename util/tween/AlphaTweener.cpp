/*
 * Writes a tween's alpha to a CanvasGroup or a Graphic. Awake looks for a target only when none
 * was assigned, and prefers the group.
 */
#include "util/tween/AlphaTweener.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace FrameWork {

void AlphaTweener::Awake() {
  if (m_Graphic || m_CanvasGroup) return;
  m_CanvasGroup = node()->GetComponent<eng::CanvasGroup>();
  if (!m_CanvasGroup) m_Graphic = node()->GetComponent<eng::Graphic>();
  if (!m_Graphic && !m_CanvasGroup)
    eng::Log::Error("image 和 canvasGroup 都为空，AlphaTweener 没有设置目标 ： " + node()->name());
}

float AlphaTweener::Remap(float p, float a) {
  if (a == 0) return p;
  // The rest of the progress is stretched to 0..1: with a = 0.2, p = 0.6 gives 0.4 / 0.8 = 0.5.
  return p >= a ? (p - a) / (1 - a) : 0;
}

void AlphaTweener::Apply(float alpha) {
  if (m_CanvasGroup) m_CanvasGroup->SetAlpha(alpha);
  if (m_Graphic) m_Graphic->SetAlpha(alpha);
}

}  // namespace FrameWork
