/*
 * Plays a list of offsets as a tween and builds such lists for shakes and punches. The constructor
 * closes the path at offset zero; Apply picks the leg from the overall progress, eases within it
 * and adds the result to the origin noted in Begin. ShakeOffsets draws from the engine's random
 * numbers, so it needs an engine and two calls differ.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace eng {
namespace {

/// Legs in a path of the given length: at least one jolt and the way back.
int LegCount(float duration, int vibrato) { return std::max(2, int(std::lround(float(vibrato) * duration))); }

}  // namespace

PathTween::PathTween(const Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                     std::vector<Vec2> offsets, float duration, Ease legEase)
    : Tween(target, duration), get_(std::move(get)), set_(std::move(set)), legEase_(legEase) {
  points_.reserve(offsets.size() + 2);
  points_.push_back({});
  points_.insert(points_.end(), offsets.begin(), offsets.end());
  // An empty list also ends up with two points, so there is at least one leg, which size() - 2 in
  // Apply relies on.
  if (points_.back() != Vec2{} || points_.size() == 1) points_.push_back({});
  SetEase(Ease::Linear);
}

void PathTween::Apply(float eased) {
  if (!set_) return;
  float along = Clamp01(eased) * float(points_.size() - 1);
  // At full progress a path of five points gives along = 4, one past the last leg; capped to leg
  // 3, f becomes 1.
  size_t leg = std::min(size_t(along), points_.size() - 2);
  float f = Evaluate(legEase_, along - float(leg));
  set_(origin_ + Vec2::Lerp(points_[leg], points_[leg + 1], f));
}

std::vector<Vec2> PathTween::ShakeOffsets(float duration, float strength, int vibrato, float randomness) {
  auto& random = Engine::Get().random();
  randomness = Clamp(randomness, 0, 180);
  // At least 2, so legs - 1 is a valid divisor. Five legs fade through 1, 0.75, 0.5 and 0.25.
  int legs = LegCount(duration, vibrato);
  std::vector<Vec2> out;
  float angle = random.RangeFloat(0, 360);
  for (int i = 0; i < legs - 1; ++i) {
    float fade = 1 - float(i) / float(legs - 1);
    out.push_back(Vec2::FromAngle(angle * kDeg2Rad) * (strength * fade));
    angle += 180 + random.RangeFloat(-randomness, randomness);
  }
  out.push_back({});
  return out;
}

std::vector<Vec2> PathTween::PunchOffsets(Vec2 punch, float duration, int vibrato, float elasticity) {
  elasticity = Clamp01(elasticity);
  int legs = LegCount(duration, vibrato);
  std::vector<Vec2> out;
  for (int i = 0; i < legs - 1; ++i) {
    float fade = 1 - float(i) / float(legs - 1);
    // A punch of 10 with elasticity 0.5 over five legs gives 10, -3.75, 5, -1.25 and the closing
    // 0.
    out.push_back(punch * (i % 2 == 0 ? fade : -elasticity * fade));
  }
  out.push_back({});
  return out;
}

}  // namespace eng
