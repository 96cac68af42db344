#pragma once
#include "engine/base/Vec2.h"

namespace BrushWarGame {

enum class EPaintType { none = 0, red = 1, blue = 2 };

/// A power-up: a bigger brush, double speed, or a burst of paint around the brush.
enum class EPaintPropType { Scale = 0, Speed = 1, Paint = 2 };

/// One cell of the hidden territory grid: its centre in canvas units and who painted it last.
struct TPaint {
  eng::Vec2 v2;
  EPaintType Type = EPaintType::none;
};

constexpr EPaintType PaintOf(bool red) { return red ? EPaintType::red : EPaintType::blue; }

/// The power-up's animation state while it waits on the field.
constexpr const char* PropStateName(EPaintPropType t) {
  constexpr const char* kNames[] = {"enlarge prop", "accelerate prop", "Paint bucket prop"};
  return kNames[int(t)];
}
inline constexpr const char* kTakenState = "Symbol prop";

}  // namespace BrushWarGame
