#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace eng {
class Image;
}

namespace dp {

/// A ripple or pop where something happened (a tap, a hit): it grows and fades in one go,
/// then hides for reuse or goes away. It lives on the ripple's node and animates that node's
/// scale and its image's opacity; where it stands, its colour and its turn are the caller's.
/// Playing again restarts it from the beginning.
///
///     ripple->Play({.time = 0.5f, .toAlpha = alpha});   // grows from 0, fades in to alpha
class TapRipple : public eng::Component {
 public:
  struct Look {
    float time = 0.5f;
    float fromScale = 0, toScale = 1;
    float fromAlpha = 0, toAlpha = 1;
    eng::Ease scaleEase = eng::kDefaultEase;
    eng::Ease alphaEase = eng::kDefaultEase;
    bool hideAtEnd = true;  ///< false: the node is destroyed at the end
  };

  eng::Ref<eng::Image> image;  ///< the picture whose opacity fades; its own node's when empty

  void Play(const Look& look);
};

}  // namespace dp
