#pragma once
#include <string>

#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "games/snake/SnakeTuning.h"

namespace eng {
class Image;
}

namespace SnakeGame {

/// One part of a snake. At every step it is given the point to reach (the part in front of
/// it was there) and it crawls there at one spacing per step; a point past an edge wraps to
/// the far side, and a part whose target lies across an edge jumps across, which is how a
/// snake crosses an edge one part at a time. Its head moves it, after the head's own step.
class SnakeBodyMg : public eng::Component {
 public:
  static constexpr eng::Vec2 kNoTarget{10000, 10000};

  eng::Ref<eng::Node> bodyRt;
  eng::Ref<eng::Image> bodyImg;
  std::string imgSprRed, imgSprBlue;
  bool isRed = true;
  eng::Vec2 tragetPoint = kNoTarget;
  int offHide = kTuning.offHide;
  float framSpeed = 0;  ///< the distance covered this frame

  /// A new segment at a field point: it grows from nothing, in its side's colours.
  void InitBody(eng::Vec2 point, bool red, eng::Vec2 travel);
  /// The next point to reach, wrapped round the field's edges.
  void UpdateTragetPoint(eng::Vec2 p);
  void LeapUpdatePoint();
  bool HasTarget() const { return tragetPoint != kNoTarget; }
  /// Where the part is, in field units.
  eng::Vec2 Point() const;
  /// The way the part crawls (unit length), from its last step.
  eng::Vec2 Travel() const { return travel_; }

 protected:
  /// The field's size: the minigame's root rectangle.
  static eng::Vec2 ViewSize();
  /// Whether parts move this frame: the bout is on and the host's play too.
  static bool Crawling();
  void SetTravel(eng::Vec2 t) { travel_ = t; }
  /// The field plus the margin past each edge: what a wrap adds or takes away.
  eng::Vec2 WrapPeriod() const;
  /// A step as it is crawled, not as it wraps: the shortest way round the field.
  eng::Vec2 Unwrapped(eng::Vec2 step) const;

 private:
  eng::Vec2 travel_{0, 1};
};

}  // namespace SnakeGame
