#pragma once

namespace eng {
class Node;
}

namespace Monopoly {

class MonopolyGameMg;

/// Builds the prompts over the board: the Start/Jail notice, the buy prompt and the two card
/// views, each hidden until it is opened.
namespace MonopolyPromptTemplate {
void Build(eng::Node* root, MonopolyGameMg& game);
}

}  // namespace Monopoly
