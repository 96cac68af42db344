#pragma once
#include "engine/scene/Component.h"

namespace eng {
class CanvasGroup;
}
namespace FrameWork {
class TweenAni;
}

namespace BouncyBallGame {

/// A side rail of the field: an elastic line that flashes and twangs when the ball bounces
/// off it.
class Line : public eng::Component {
 public:
  eng::Ref<FrameWork::TweenAni> lightLine;
  eng::Ref<eng::CanvasGroup> target;  ///< the glow that the tween fades in and out

  void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace BouncyBallGame
