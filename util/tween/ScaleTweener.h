/*
 * Turns a tween's progress into a scale between StartScale and EndScale and passes it to Apply for
 * every kind of receiver. Code that supplies targets calls SetTargetsCount first, then
 * SetTransform for each slot.
 */
#pragma once
#include <vector>

#include "engine/base/Signal.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "util/tween/ITweener.h"

namespace FrameWork {

/// Scales a transform, and any transforms supplied by code, between two scales.
class ScaleTweener : public eng::Component, public ITweener {
 public:
  eng::Ref<eng::Node> target;
  std::vector<eng::Ref<eng::Node>> ScriptSetTargets;
  bool SetOnEnable = false;
  // Keeps the component's own node from becoming the target when none is assigned.
  bool ExcludeThis = false;
  eng::Vec2 StartScale{1, 1}, EndScale{1, 1};
  eng::Signal<eng::Vec2, bool> Setters;

  void Set(eng::Vec2 start, eng::Vec2 end) {
    StartScale = start;
    EndScale = end;
  }
  // A negative count empties the list; growing it adds empty slots, which Apply skips.
  void SetTargetsCount(int count) { ScriptSetTargets.resize(size_t(count < 0 ? 0 : count)); }
  void SetTransform(eng::Node* trans, int index);

  void Awake() override { Resolve(); }
  void OnEnable() override;
  void FrontSet(float p, bool active) override { Apply(StartScale + (EndScale - StartScale) * p, active); }
  void BackSet(float p, bool active) override { Apply(EndScale + (StartScale - EndScale) * p, active); }

 private:
  void Resolve();
  void Apply(eng::Vec2 scale, bool enterActiveOnRun);
};

}  // namespace FrameWork
