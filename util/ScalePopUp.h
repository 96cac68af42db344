#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
}

namespace dp {

enum class ScaleType : int32_t { None = 0, Scale = 1, UpAndDown = 2, LeftAndRight = 3 };

/// A panel that pops in and out: from nothing, from a flat line, or from a thin column. Each
/// call toggles it; popping out deactivates the target once the scale has run.
class Global_baseScalePopUp : public eng::Component {
 public:
  eng::Ref<eng::Node> target;
  float scaleMenuSpeed = 0.05f;
  ScaleType scaleType = ScaleType::Scale;

  void ScaleMenu() { Toggle(ScaleType::Scale); }
  void UpAndDown() { Toggle(ScaleType::UpAndDown); }
  void leftAndRight() { Toggle(ScaleType::LeftAndRight); }
  /// Hides target, remembers it with its type and speed, and a second later gives it the
  /// hidden scale of the type so the first pop starts from there.
  void BasePanelSettings(eng::Node* panel, ScaleType type, float scaleSpeed = 0.3f);
  bool IsShown() const { return _IsScaleMark; }

 protected:
  void Toggle(ScaleType type);
  bool _IsScaleMark = false;
};

}  // namespace dp
