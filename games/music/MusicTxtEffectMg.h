#pragma once
#include "engine/scene/Component.h"

namespace eng {
class CanvasGroup;
}

namespace MusicGame {

/// The "+1" / "+2" pop of a road: it grows and fades in, then fades out.
class MusicTxtEffectMg : public eng::Component {
 public:
  eng::Ref<eng::CanvasGroup> canvasGroup;
  eng::Ref<eng::Node> txtRt;

  void Show();
};

}  // namespace MusicGame
