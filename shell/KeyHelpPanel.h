#pragma once
#include <string>

namespace eng {
class Node;
}

namespace dp {

/// The keys of one minigame at one keyboard, as the information dialogs show them: a column
/// per side headed by its name in its colour, each line the keys as small key pictures and
/// what they do underneath, in the current language.
namespace KeyHelpPanel {

/// Replaces what area holds with the game's key help, laid out from the top of area's
/// rectangle: red on the left and blue on the right, or red alone in the middle when the
/// computer plays blue. A game without keys leaves area empty. Returns the height used.
float Fill(eng::Node* area, const std::string& game, bool redOnly);

/// Fills area as Fill does and lets the dialog panel holding it end just under the keys: the
/// panel keeps its middle, everything on it moves up by half of what it grows, so a game with
/// one key is not followed by an empty field.
void FillAndFit(eng::Node* area, const std::string& game, bool redOnly);

/// What a key is called on its key picture: a letter in capitals, the language's word for
/// Space or Enter, nothing for the arrows (they are drawn).
std::string CapLabel(const std::string& key);

}  // namespace KeyHelpPanel
}  // namespace dp
