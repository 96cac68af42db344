#pragma once
#include <functional>

#include "context/PureSingleton.h"
#include "engine/base/Vec2.h"

namespace eng {
class Node;
}

namespace dp {

/// Small interface effects: a stepped fade of a group's opacity and a timed move.
class EffectUtils : public PureSingleton<EffectUtils> {
 public:
  /// Steps the node's CanvasGroup opacity every 50 ms towards endAlpha over about time ms.
  void Fade(eng::Node* node, int time, float endAlpha, std::function<void()> callback = nullptr);
  /// Tweens the anchored position to position in time seconds.
  void MoveUGUI(eng::Node* rect, eng::Vec2 position, float time, std::function<void()> callback = nullptr);
};

}  // namespace dp
