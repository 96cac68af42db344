#pragma once
#include <vector>

#include "engine/base/Vec2.h"

namespace HorseRacing {

/// The oval track the horses step along: two straights joined by two half-circle arcs, centred
/// on the origin with the straights upright. Points are numbered in running order, clockwise,
/// starting just above the middle of the left straight.
class Runway {
 public:
  enum class Piece { Straight, UpperArc, LowerArc };

  Runway(float circleR, float rectL, int circlePointNum);

  const std::vector<eng::Vec2>& points() const { return points_; }
  int count() const { return int(points_.size()); }
  eng::Vec2 Point(int index) const { return points_[size_t(Wrap(index))]; }
  /// Any index brought into 0 .. count - 1.
  int Wrap(int index) const;
  /// 2πR + 2L, the length of one lap.
  float Length() const;
  float circleR() const { return circleR_; }
  float rectL() const { return rectL_; }

  /// The piece that the stretch from point index to the next point lies on.
  Piece SegmentPiece(int index) const;
  eng::Vec2 ArcCentre(Piece arc) const;
  /// The angle (radians, counter-clockwise from +x) of an arc point about its arc's centre.
  float ArcAngle(int index) const;
  /// A unit vector across the track at the point, pointing into the infield.
  eng::Vec2 Inward(int index) const;

 private:
  bool OnArc(int index, int first) const;
  float circleR_, rectL_;
  float step_;          ///< radians between arc points
  int arcPoints_ = 0;   ///< points on one end arc, both ends included
  int upperFirst_ = 0;  ///< index of the first point of the upper arc
  int lowerFirst_ = 0;
  std::vector<eng::Vec2> points_;
};

}  // namespace HorseRacing
