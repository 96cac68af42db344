#pragma once

namespace eng {
class Animator;
}

namespace FoodieGame {

/// Gives a frog's animator the twelve named states (six moods, each for the red and the blue
/// frog); every state poses the FrogView on the animator's node.
void AddFrogStates(eng::Animator& animator);

}  // namespace FoodieGame
