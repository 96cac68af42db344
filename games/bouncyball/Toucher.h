#pragma once
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace BouncyBallGame {

/// One side's touch area: a finger or a mouse press going down inside its rectangle, or the
/// side's action key, raises `onEventTouch`. Every finger counts on its own, so both players
/// can tap at once. A disabled area does nothing.
class Toucher : public eng::Component {
 public:
  bool isRed = true;  ///< whose action key it also listens to
  eng::Signal<> onEventTouch;

  void Update() override;
};

}  // namespace BouncyBallGame
