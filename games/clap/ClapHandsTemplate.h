#pragma once

namespace eng {
class Node;
}

namespace ClapHandsGame {

/// Builds the minigame's tree under parent: backdrop, scores, the two hands with their
/// shadows, slap marks and target rings, the two buttons, and the components that run it.
eng::Node* BuildClapHands(eng::Node* parent);

}  // namespace ClapHandsGame
