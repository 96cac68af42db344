#pragma once
#include <string>

#include "engine/anim/Animator.h"

namespace TankGame {

/// The state a hull plays when a shell hits it: "tank_hit_red" or "tank_hit_blue".
std::string HitStateName(bool red);
inline constexpr const char* kFireState = "tank_fire";

/// A hull struck by a shell flashes white and shudders.
eng::AnimState HitState(bool red);
/// The muzzle flash: a burst that grows and fades in a blink.
eng::AnimState FireState();

}  // namespace TankGame
