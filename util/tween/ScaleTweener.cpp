/*
 * Sends each scale of a tween to the main target, then to the targets set by code, then to the
 * Setters receivers.
 */
#include "util/tween/ScaleTweener.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace FrameWork {

void ScaleTweener::Resolve() {
  if (!target && !ExcludeThis) target = node();
}

void ScaleTweener::OnEnable() {
  if (SetOnEnable && target) target->SetLocalScale(StartScale);
}

void ScaleTweener::SetTransform(eng::Node* trans, int index) {
  // An index outside the size set by SetTargetsCount is ignored.
  if (index < 0 || index >= int(ScriptSetTargets.size())) return;
  ScriptSetTargets[size_t(index)] = trans;
}

void ScaleTweener::Apply(eng::Vec2 scale, bool enterActiveOnRun) {
  Resolve();
  if (target) target->SetLocalScale(scale);
  for (auto& t : ScriptSetTargets) {
    if (!t) continue;
    t->SetLocalScale(scale);
    if (enterActiveOnRun) t->SetActive(true);
  }
  // A receiver's exception is logged here and does not reach the running tween; the nodes already
  // have their scale.
  try {
    Setters(scale, enterActiveOnRun);
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("scale receiver failed: ") + e.what());
  }
}

}  // namespace FrameWork
