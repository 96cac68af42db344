#pragma once
#include <vector>

#include "engine/base/Vec2.h"

namespace eng {
class Input;
}

namespace BullFightGame {

/// One press this frame: where it landed, or, for a side's action key, a point in that side's
/// half with `pointed` false.
struct Tap {
  eng::Vec2 point;
  bool pointed = true;
};

/// Turns the frame's input into presses, each counted once whatever made it: a mouse press,
/// a finger that went down (even one that lifted again within the frame), or a side's action
/// key. Read it every frame, playing or not, so a finger already down when play begins is
/// not taken for a new press.
class TapReader {
 public:
  const std::vector<Tap>& Read(const eng::Input& input);

 private:
  std::vector<Tap> taps_;
  std::vector<int> fingersDown_, stillDown_;
};

}  // namespace BullFightGame
