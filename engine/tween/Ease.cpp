/*
 * Maps progress t to an eased fraction, one formula per curve. Evaluate answers both ends itself,
 * so the formulas only shape what lies between. The Back and OutElastic curves leave the range 0
 * to 1 on their way, so a caller must not assume a fraction within it.
 */
#include <cmath>

#include "engine/tween/Tween.h"

namespace eng {
namespace {

constexpr float kBackOvershoot = 1.70158f;

// Four parabolas of equal steepness, each shifted to its own bounce. At t = 0.5 the second
// applies: t becomes about -0.045 and the result is 0.0156 + 0.75, about 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Every curve starts at 0 and ends at 1 exactly, so a finished tween lands on its target.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { float u = 1 - t; return 1 - u * u * u; }
    case Ease::InBack: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + u * u * ((kBackOvershoot + 1) * u + kBackOvershoot);
    }
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutElastic: {
      constexpr float period = 2 * kPi / 3;
      return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * period) + 1;
    }
  }
  return t;
}

}  // namespace eng
