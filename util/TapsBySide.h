#pragma once
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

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

/// Marks the node that holds the running minigame: a press that one of the game's own controls
/// takes is still a press on its half. The host's container carries one.
class PlayField : public eng::Component {};

/// The frame's presses split by side: fingers that went down this frame (also those that
/// lifted again within it), mouse presses and each side's action key. The canvas splits at its
/// middle (y < 1218 is red's half); a side the computer plays takes no input at all.
///
/// A finger or click that a control outside the play field took (the exit control, a dialog's
/// button, an ad's close) is that control's alone and no press on either half, the finger that
/// went down and up within the frame included. Presses on the game's own controls and on
/// anything that takes no presses (pictures, texts, empty space) count as before. Only presses
/// read from the engine's own input are checked, as the UI saw that input this frame.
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
  static bool TakenOutsidePlay(const eng::Input& input, int pointerId);
  void Add(eng::Vec2 point, bool pointed, bool blueIsAi, bool redIsAi);
  std::vector<SideTap> taps_;
};

}  // namespace dp
