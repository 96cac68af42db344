#pragma once
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace SkyscraperGame {

/// The "+1" that rises off a block when it counts, then goes.
class SkyscraperSoure : public eng::Component {
 public:
  eng::Ref<eng::Node> TextRt;
  eng::Ref<eng::Text> text;

  /// Starts at `at` (in the parent's space) at scale 0, in the side's colour.
  void Play(bool isRed, eng::Vec2 at);
};

}  // namespace SkyscraperGame
