/*
 * Turns a tween's progress into a point on the straight line between StartPos and EndPos; both
 * directions end in Move, which places the target.
 */
#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "util/tween/ITweener.h"

namespace FrameWork {

/// Moves a rectangle's anchored position between two points.
class RectMoveTweener : public eng::Component, public ITweener {
 public:
  eng::Ref<eng::Node> target;
  eng::Vec2 StartPos, EndPos;

  void Set(eng::Vec2 start, eng::Vec2 end);
  void Awake() override { Resolve(); }
  void FrontSet(float p, bool) override { Move(StartPos + (EndPos - StartPos) * p); }
  // From 0 to 100, back progress 0.25 gives 75.
  void BackSet(float p, bool) override { Move(EndPos + (StartPos - EndPos) * p); }

 private:
  void Resolve();
  void Move(eng::Vec2 p);
};

}  // namespace FrameWork
