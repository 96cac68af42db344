#pragma once

namespace eng {
class Resources;
}

namespace TicTacToeGame {

/// The catalog name: the key of the game everywhere (catalog, trace, analytics).
inline constexpr const char* kGameName = "ConnectionGame";
/// The catalog name's template, which the host instantiates.
inline constexpr const char* kTemplate = "GamePrefabs/ConnectionGame";

/// Registers the template: the board, the marks, the turn tags, the win line and the entry
/// component, wired with the values of ConnectionTuning.h.
void RegisterTemplate(eng::Resources& resources);

}  // namespace TicTacToeGame
