#pragma once
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace BouncyBallGame {

/// A goal zone behind a saucer: raises `onEventTouch` when the ball gets into it.
class Def : public eng::Component {
 public:
  eng::Signal<> onEventTouch;

  void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace BouncyBallGame
