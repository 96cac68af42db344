#pragma once
#include <vector>

#include "engine/base/Vec2.h"

namespace eng {
class Input;
}

namespace dp {

/// One press this frame. Fingers and the mouse carry the point they landed on; a side's action
/// key (util/PlayerKeys) carries the middle of that side's half and `pointed` false.
struct SideTap {
  eng::Vec2 point;
  bool red = true;
  bool pointed = true;
};

/// The frame's presses split by side: fingers that went down this frame (also those that
/// lifted again within it), mouse presses and each side's action key. The canvas splits at its
/// middle (y < 1218 is red's half); a side the computer plays takes no input at all.
///
///   dp::TapsBySide taps(eng::Engine::Get().input(), /*blueIsAi=*/isAi);
///   for (int i = 0; i < taps.Count(true); ++i) PushRed();
///   if (taps.Any(false)) JumpBlue();
class TapsBySide {
 public:
  explicit TapsBySide(const eng::Input& input, bool blueIsAi = false, bool redIsAi = false);

  const std::vector<SideTap>& taps() const& { return taps_; }
  /// From a temporary the presses are moved out, so `for (auto& t : TapsBySide(in).taps())`
  /// is safe.
  std::vector<SideTap> taps() && { return std::move(taps_); }
  int Count(bool red) const;
  bool Any(bool red) const { return Count(red) > 0; }

  /// Red's half of the canvas: below the middle.
  static bool IsRedHalf(eng::Vec2 canvasPoint);

 private:
  void Add(eng::Vec2 point, bool pointed, bool blueIsAi, bool redIsAi);
  std::vector<SideTap> taps_;
};

}  // namespace dp
