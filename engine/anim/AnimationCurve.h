#pragma once
#include <vector>

namespace eng {

/// One key of a curve: a value at a time and the slopes on either side of it.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   ///< slope arriving at the key (value per unit of time)
  float outTangent = 0;  ///< slope leaving the key
};

/// A value shaped over time by keyframes, as templates carry them (the easing of a sweep,
/// the rise of a leap). Between two keys it follows the cubic Hermite spline through their
/// values with the leaving key's out-slope and the arriving key's in-slope; before the first
/// key and after the last it holds their values. A curve without keys is 0 everywhere.
///
///     AnimationCurve leap = AnimationCurve::EaseInOut(0, 0, 1, 1);
///     float a = leap.Evaluate(t);
class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Keys in any order; they are kept sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  /// A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  /// From (t0, v0) to (t1, v1), flat at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  float Evaluate(float time) const;

  /// Adds a key, keeping the keys sorted; returns its index. A key at the time of an existing
  /// one replaces it.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey({time, value, 0, 0}); }
  void SetKeys(std::vector<Keyframe> keys);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return int(keys_.size()); }
  bool empty() const { return keys_.empty(); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace eng
