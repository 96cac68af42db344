#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "games/maze/MazeTypes.h"

namespace MazeGame {

/// "maze_animation_idle_red", "maze_animation_move_blue", "maze_animation_damage_red"...
std::string PenguinStateName(EPenguinState state, bool red);
/// "maze_animation_coneOn", "maze_animation_coneOffState"...
std::string ThornStateName(EThornState state);

/// The penguin's three states, played on the picture's node: a slow breath, a waddle, and
/// a hurt spin that flashes.
eng::AnimState PenguinAnimation(EPenguinState state, bool red);
/// The spikes' four states, played on the spikes' node: up, down, rising, sinking.
eng::AnimState ThornAnimation(EThornState state);

}  // namespace MazeGame
