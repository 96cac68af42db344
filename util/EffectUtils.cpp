#include "util/EffectUtils.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "util/timer/TimerMgr.h"

namespace dp {
namespace {
constexpr int kStepMs = 50;
}

void EffectUtils::Fade(eng::Node* node, int time, float endAlpha, std::function<void()> callback) {
  auto* group = node ? node->GetComponent<eng::CanvasGroup>() : nullptr;
  if (!group) return;
  eng::Ref<eng::CanvasGroup> target = group;
  const float start = group->alpha();
  const float step = (endAlpha - start) / float(std::max(1, time / kStepMs));
  // A fade is known to the timer table by its group, so a new fade of the same group replaces
  // the old one and the finished fade can take itself out.
  const TimerHandler key = TimerHandler::Of(group, "Fade", nullptr);
  TimerMgr::Instance().clearTimer(key);
  TimerMgr::Instance().doLoop(kStepMs, TimerHandler::Of(group, "Fade", [target, step, endAlpha, callback, key] {
    bool done = !target;
    if (target) {
      float next = target->alpha() + step;
      done = step >= 0 ? next >= endAlpha : next <= endAlpha;
      target->SetAlpha(done ? endAlpha : next);
    }
    if (!done) return;
    TimerMgr::Instance().clearTimer(key);
    if (callback && target) callback();
  }));
}

void EffectUtils::MoveUGUI(eng::Node* rect, eng::Vec2 position, float time, std::function<void()> callback) {
  if (!rect) return;
  auto t = eng::tween::AnchorMove(rect, position, time);
  if (callback) t->OnComplete(std::move(callback));
}

}  // namespace dp
