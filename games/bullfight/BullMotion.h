#pragma once
#include <string>

#include "engine/base/Vec2.h"

namespace eng {
class Animator;
}

namespace BullFightGame {

/// A bull's moving parts and their two states. A bull node holds the children "HoofFL",
/// "HoofFR", "HoofBL", "HoofBR", "Tail" and "Body"; the states move them about their rest
/// places, in the bull's own space (head toward +y).
namespace BullMotion {
inline constexpr const char* kHoofs[4] = {"HoofFL", "HoofFR", "HoofBL", "HoofBR"};
/// Where hoof i rests.
eng::Vec2 HoofRest(int i);
/// Where the tail hangs from.
eng::Vec2 TailRest();

/// Adds the looping idle state (breathing, a lazy tail) and the looping pushing state
/// (hooves digging in, the body straining forward) under the given names.
void AddStates(eng::Animator& animator, const std::string& idle, const std::string& push);
}  // namespace BullMotion

}  // namespace BullFightGame
