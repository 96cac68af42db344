#pragma once

namespace eng {
class Resources;
}

namespace TicTacToeGame {

/// Registers the tic-tac-toe template "GamePrefabs/ConnectionGame", its skin picture and its
/// clips.
void RegisterConnectionGame(eng::Resources& resources);

}  // namespace TicTacToeGame
