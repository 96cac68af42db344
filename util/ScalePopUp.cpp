/*
 * Scales a panel between full size and a collapsed shape, switching its node on before it grows
 * and off after it has shrunk. BasePanelSettings sets the panel and its hidden starting state;
 * Toggle then flips _IsScaleMark on each call and runs the matching direction.
 */
#include "util/ScalePopUp.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace dp {
namespace {
eng::Vec2 HiddenScale(ScaleType type) {
  switch (type) {
    case ScaleType::UpAndDown: return {1, 0};
    case ScaleType::LeftAndRight: return {0, 1};
    default: return {0, 0};
  }
}
}  // namespace

void Global_baseScalePopUp::Toggle(ScaleType type) {
  if (!target) {
    eng::Log::Error("a pop-up has no panel to scale");
    return;
  }
  // Drops a deactivation still pending from the last pop-out; otherwise a panel reopened quickly
  // would be switched off while shown.
  eng::tween::Kill(target.get());
  if (_IsScaleMark) {
    _IsScaleMark = false;
    eng::tween::Scale(target.get(), HiddenScale(type), scaleMenuSpeed);
    eng::Ref<eng::Node> panel = target;
    eng::tween::DelayedCall(target.get(), scaleMenuSpeed, [panel] { if (panel) panel->SetActive(false); });
  } else {
    _IsScaleMark = true;
    target->SetActive(true);
    eng::tween::Scale(target.get(), eng::Vec2{1, 1}, scaleMenuSpeed);
  }
}

void Global_baseScalePopUp::BasePanelSettings(eng::Node* panel, ScaleType type, float scaleSpeed) {
  if (!panel) return;
  panel->SetActive(false);
  target = panel;
  scaleType = type;
  scaleMenuSpeed = scaleSpeed;
  _IsScaleMark = false;
  // None leaves the panel's scale as it is; only the node is hidden.
  if (type == ScaleType::None) return;
  eng::Ref<eng::Node> p = panel;
  eng::tween::DelayedCall(node(), 1.f, [p, type] { if (p) p->SetLocalScale(HiddenScale(type)); });
}

}  // namespace dp
