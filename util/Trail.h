#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
}

namespace dp {

/// The streak behind a moving thing: the places it passed lately, newest first, drawn as
/// tapering, fading bands. The trail's own node only says where it is drawn (put it beside or
/// on the thing it follows); points are kept in world space, so either works.
///
/// What it follows: `source` when set (a world point, or nothing while there is nothing to
/// follow), else `target`, else its own node. How long it is: points older than `seconds`
/// and beyond `maxPoints` go (0 = no limit of that kind). While nothing is laid (`emitting`
/// off, the target hidden, the source empty) a timed trail fades out on its own and an untimed
/// one is cleared at once, so a streak never hangs in the air.
///
///     auto* trail = ballNode->AddComponent<dp::Trail>();
///     trail->maxPoints = 7;
///     trail->bands = {dp::Trail::Band::Fading(48, 10, dp::Palette::Gold)};
class Trail : public eng::Component {
 public:
  /// One band of the streak: its width and colour at the newest point and at the oldest.
  struct Band {
    float width = 30;
    float tailWidth = 6;
    eng::Color head = eng::Color::White();
    eng::Color tail = eng::Color::Clear();
    /// A band that fades from the colour to nothing.
    static Band Fading(float width, float tailWidth, eng::Color c) { return {width, tailWidth, c, c.WithAlpha(0)}; }
  };

  eng::Ref<eng::Node> target;
  std::function<std::optional<eng::Vec2>()> source;
  float seconds = 0;       ///< how long a passed point stays (scaled game time)
  int maxPoints = 0;       ///< how many points are kept
  float minStep = 0;       ///< a move shorter than this lays no point (a resting thing lays none)
  float breakDistance = 0; ///< a jump farther than this (a serve, a teleport) starts afresh
  bool emitting = true;
  std::vector<Band> bands{Band{}};  ///< drawn in order, so the widest glow goes first

  /// Gives every band the colour c, keeping each band's opacities (a trail in a side's colour).
  void SetColor(eng::Color c);
  void Clear() { points_.clear(); }
  int pointCount() const { return int(points_.size()); }
  /// The kept points, world space, newest first.
  std::vector<eng::Vec2> Points() const;

  void LateUpdate() override;
  void OnDraw(eng::DrawList& list) override;

 private:
  struct Point {
    eng::Vec2 at;
    double time;
  };
  std::optional<eng::Vec2> Head() const;

  std::vector<Point> points_;  ///< newest first
};

}  // namespace dp
