#pragma once
#include "engine/scene/Component.h"

namespace eng {
class Image;
}

namespace WhackamoleGame {

/// A one-off effect on its own node (the dirt that flies as a mole pops up, the dust as it
/// drops): shown, it swells and fades away over the given time and then hides itself.
class PuffAniMg : public eng::Component {
 public:
  eng::Ref<eng::Image> image;

  void Play(float seconds);
  /// Hides it at once, cutting a running puff short.
  void Stop();
};

}  // namespace WhackamoleGame
