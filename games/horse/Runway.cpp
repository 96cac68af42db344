/*
 * Builds the oval as one closed list of points and answers questions about it by index. The
 * constructor fills the list in running order and records where each arc begins; SegmentPiece,
 * ArcAngle and Inward use those marks to tell arc from straight.
 */
#include "games/horse/Runway.h"

#include <cmath>

#include "engine/base/Vec2.h"

namespace HorseRacing {

Runway::Runway(float circleR, float rectL, int circlePointNum)
    : circleR_(circleR), rectL_(rectL), step_(2 * eng::kPi / float(circlePointNum)) {
  const float halfL = rectL / 2;
  // The straights take points as far apart as the arc's, as nearly as a whole number allows.
  const int n = int(std::floor(halfL / (circleR * step_)));
  // With radius 339, straight 598 and 40 points the arc spacing is about 53.25, so n = floor(299 /
  // 53.25) = 5 and s = 59.8. The lap then has 60 points.
  const float s = halfL / float(n);
  const int half = circlePointNum / 2;
  arcPoints_ = half + 1;

  std::vector<eng::Vec2> lower, upper;
  for (int k = 0; k < circlePointNum; ++k) {
    const float theta = -step_ * float(k);
    if (k <= half) lower.push_back({circleR * std::cos(theta), -halfL + circleR * std::sin(theta)});
    else upper.push_back({circleR * std::cos(theta), halfL + circleR * std::sin(theta)});
  }
  // The loop gave the lower arc both its ends but the upper one only the points between, so its
  // ends are added here.
  upper.insert(upper.begin(), {-circleR, halfL});
  upper.push_back({circleR, halfL});

  // Starts at 1 because the middle of this straight is the list's last point.
  for (int j = 1; j < n; ++j) points_.push_back({-circleR, s * float(j)});
  upperFirst_ = count();
  points_.insert(points_.end(), upper.begin(), upper.end());
  for (int j = n - 1; j >= 0; --j) points_.push_back({circleR, s * float(j)});
  for (int j = 1; j < n; ++j) points_.push_back({circleR, -s * float(j)});
  lowerFirst_ = count();
  points_.insert(points_.end(), lower.begin(), lower.end());
  for (int j = n - 1; j >= 0; --j) points_.push_back({-circleR, -s * float(j)});
}

int Runway::Wrap(int index) const {
  const int n = count();
  // In C++ % keeps the sign: with 60 points, -1 gives -1 + 60 = 59.
  return ((index % n) + n) % n;
}

float Runway::Length() const { return 2 * eng::kPi * circleR_ + 2 * rectL_; }

bool Runway::OnArc(int index, int first) const { return index >= first && index < first + arcPoints_; }

Runway::Piece Runway::SegmentPiece(int index) const {
  const int a = Wrap(index), b = Wrap(index + 1);
  // Both ends must lie on the arc; the step away from its last point is already straight.
  if (OnArc(a, upperFirst_) && OnArc(b, upperFirst_)) return Piece::UpperArc;
  if (OnArc(a, lowerFirst_) && OnArc(b, lowerFirst_)) return Piece::LowerArc;
  return Piece::Straight;
}

eng::Vec2 Runway::ArcCentre(Piece arc) const {
  return {0, arc == Piece::UpperArc ? rectL_ / 2 : -rectL_ / 2};
}

float Runway::ArcAngle(int index) const {
  const int i = Wrap(index);
  // The upper arc runs from the far left (π) to the far right (0), the lower one from the far
  // right (0) down to the far left (-π).
  if (OnArc(i, upperFirst_)) return eng::kPi - step_ * float(i - upperFirst_);
  // Meant for arc points only: a point on a straight would also end up here.
  return -step_ * float(i - lowerFirst_);
}

eng::Vec2 Runway::Inward(int index) const {
  const int i = Wrap(index);
  if (OnArc(i, upperFirst_)) return (ArcCentre(Piece::UpperArc) - points_[size_t(i)]).Normalized();
  if (OnArc(i, lowerFirst_)) return (ArcCentre(Piece::LowerArc) - points_[size_t(i)]).Normalized();
  return {points_[size_t(i)].x < 0 ? 1.f : -1.f, 0};
}

}  // namespace HorseRacing
