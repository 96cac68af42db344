#pragma once
#include "engine/scene/Component.h"

namespace eng {
class CanvasGroup;
class Node;
}  // namespace eng

namespace PinballGame {

/// One row of a side: it holds the row's boxes and fades them as a whole while their own side
/// plays (they are not its targets then).
class RowBoxMg : public eng::Component {
 public:
  eng::Ref<eng::Node> rowBoxRt;
  int index = 0;
  bool isRed = true;
  eng::Ref<eng::CanvasGroup> canvasGroup;

  /// Puts the row at its place: red's rows below the middle, blue's above, 119 apart.
  void Init(int rowIndex, bool red);
  void SetAlpha(float alpha);
};

}  // namespace PinballGame
