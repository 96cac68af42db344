#pragma once

namespace eng {
class Resources;
}

namespace TicTacToeGame::Sounds {

inline constexpr const char* kRed = "Sound/ConnectionGame/red";    ///< red puts a cross
inline constexpr const char* kBlue = "Sound/ConnectionGame/blue";  ///< blue puts a ring
inline constexpr const char* kWin = "Sound/ConnectionGame/win";    ///< three in a row

/// Synthesises and registers the clips.
void Register(eng::Resources& resources);

}  // namespace TicTacToeGame::Sounds
