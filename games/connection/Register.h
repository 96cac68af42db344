#pragma once

namespace eng {
class Resources;
}

namespace TicTacToeGame {

/// Registers tic-tac-toe ("ConnectionGame"): its pictures, its clips and its template.
void Register(eng::Resources& resources);

}  // namespace TicTacToeGame
