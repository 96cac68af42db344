#pragma once
#include <string>

#include "engine/base/Vec2.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace dp {

/// The seconds left of a minigame on a clock: a dark pill with a gold rim, a stopwatch and
/// the number, so it never reads as a score badge beside it. One that faces across the device
/// is turned for blue's player. Returns the number's text, named textName, showing text.
eng::Text* ClockBadge(eng::Node* parent, const std::string& name, const std::string& textName, const std::string& text,
                      eng::Vec2 at, bool facesAcross);

}  // namespace dp
