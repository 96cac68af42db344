#pragma once
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace eng {
class Image;
}

namespace BirdGame {

/// One mark of a flying bird's trail: it shrinks, sinks with the falling world and fades,
/// then hides itself for reuse.
class BirdFlyIco : public eng::Component {
 public:
  eng::Ref<eng::Image> image;
  std::string redSpr, blueSpr;

  void Init(bool red, eng::Vec2 point);

 private:
  eng::TweenRef move_, scale_, fade_;
};

}  // namespace BirdGame
