#pragma once

namespace eng {
class Animator;
}

namespace RoadWarGame {

/// Adds the dragon's states, played by name with the side appended ("roadwar_big_die_red"):
/// the run of each size class, the attack, the roar and the death. They move the dragon's
/// picture, never its position on the road.
void AddLongStates(eng::Animator& animator, bool red);

}  // namespace RoadWarGame
