#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace HorseRacing {

/// The "+5" that springs out of the middle of the track towards the side that scored, and
/// is gone half a second later.
class SoureTextMg : public eng::Component {
 public:
  eng::Ref<eng::Node> TextRt;
  eng::Ref<eng::Text> text;

  /// Starts at `from` (local to the track area) and flies down for red, up for blue.
  void Play(bool isRed, eng::Vec2 from, bool facesAcross);
};

}  // namespace HorseRacing
