#pragma once
#include <functional>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/tween/Tween.h"

namespace eng {

/// Moves a 2D property through a path of offsets from where it was when the tween began and
/// back there: the shakes and punches. Progress runs along the path at an even pace; each leg
/// is eased on its own, so a punch springs instead of zigzagging.
class PathTween : public Tween {
 public:
  PathTween(const Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set,
            std::vector<Vec2> offsets, float duration, Ease legEase);

  /// Offsets for a shake: vibrato jolts per second, each roughly opposite the last (turned by
  /// up to randomness degrees either way), fading out to nothing.
  static std::vector<Vec2> ShakeOffsets(float duration, float strength, int vibrato, float randomness);
  /// Offsets for a punch: out by punch, back past the start by elasticity of it, fading out.
  static std::vector<Vec2> PunchOffsets(Vec2 punch, float duration, int vibrato, float elasticity);

 protected:
  void Begin() override { origin_ = get_ ? get_() : Vec2{}; }
  void Apply(float eased) override;

 private:
  std::function<Vec2()> get_;
  std::function<void(Vec2)> set_;
  std::vector<Vec2> points_;  ///< the path, starting and ending at offset zero
  Ease legEase_;
  Vec2 origin_{};
};

}  // namespace eng
