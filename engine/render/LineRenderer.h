#pragma once
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {

/// A polyline drawn through its points: canvas (world) points when useWorldSpace, else points
/// in the node's space. Games use it for strike-through lines, ropes and aiming guides.
class LineRenderer : public Component {
 public:
  std::vector<Vec2> points;
  bool useWorldSpace = true;
  float width = 20;
  Color color = Color::White();
  /// A wider, fainter copy drawn beneath (0 = none), so thin lines read on busy backgrounds.
  float glowWidth = 0;
  Color glowColor = Color(1, 1, 1, 0.25f);

  int positionCount() const { return int(points.size()); }
  void SetPositionCount(int n) { points.resize(size_t(n < 0 ? 0 : n)); }
  void SetPosition(int i, Vec2 p);
  Vec2 GetPosition(int i) const;

  void OnDraw(DrawList& list) override;
};

}  // namespace eng
