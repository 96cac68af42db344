#pragma once
#include <functional>
#include <vector>

#include "engine/base/Object.h"

namespace eng {
class Node;
}

namespace NinjaEscapeGame {

class NinjaScnenMg;

/// The course segments: nine templates in three groups of three (0 to 2 gentle, 3 to 5 and
/// 6 to 8 harder), each laid out once for red's half and mirrored for blue's, so both
/// ninjas run the same course.
namespace NinjaCourse {

inline constexpr int kTemplateCount = 9;

/// What a prop looks like; its contact name follows from it ("Obstacle", "Magma", "Hp").
enum class Look { Spikes, Dart, Thorn, Lava, Heart };

struct Prop {
  Look look;
  bool onFloor;  ///< on the side's floor, or on the middle line
  float x;       ///< the prop's centre from the segment's left edge
};

/// The props of one segment template.
const std::vector<Prop>& Template(int index);

/// Builds segment `index` under the strip at x, both halves; obstacles get the scroller for
/// their flip markers.
eng::Node* Build(eng::Node* strip, int index, float x, NinjaScnenMg* scroller);

}  // namespace NinjaCourse
}  // namespace NinjaEscapeGame
