#pragma once
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
}

namespace PinballGame {

/// An aim line: a row of dots from the node's pivot along its local up, as long as the node's
/// rectangle is high (the launcher sets width and length from its ray casts).
class line1Mg : public eng::Component {
 public:
  eng::Ref<eng::Node> lineRt;
  eng::Color color = eng::Color::White();

  void SetLength(float width, float length);
  void OnDraw(eng::DrawList& list) override;
};

}  // namespace PinballGame
