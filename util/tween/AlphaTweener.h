#pragma once
#include "engine/scene/Component.h"
#include "util/tween/ITweener.h"

namespace eng {
class CanvasGroup;
class Graphic;
}  // namespace eng

namespace FrameWork {

/// Fades a group or a drawable; the change may wait until an apply point of the progress.
class AlphaTweener : public eng::Component, public ITweener {
 public:
  eng::Ref<eng::CanvasGroup> m_CanvasGroup;
  eng::Ref<eng::Graphic> m_Graphic;
  float StartAlpha = 0, EndAlpha = 1;
  float FrontApplyProcess = 0, BackApplyProcess = 0;

  void Awake() override;
  void FrontSet(float p, bool) override { Apply(StartAlpha + Remap(p, FrontApplyProcess) * (EndAlpha - StartAlpha)); }
  void BackSet(float p, bool) override { Apply(EndAlpha + Remap(p, BackApplyProcess) * (StartAlpha - EndAlpha)); }
  static float Remap(float p, float applyAt);

 private:
  void Apply(float alpha);
};

}  // namespace FrameWork
