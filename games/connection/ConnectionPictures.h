#pragma once

namespace eng {
class Resources;
}

namespace TicTacToeGame::Pictures {

inline constexpr const char* kCross = "GameAssets/ConnectionGame/Cross";
inline constexpr const char* kRing = "GameAssets/ConnectionGame/Ring";
/// The emblem on the home list and in the dialogs.
inline constexpr const char* kSkin = "GameSkin/ConnectionGame";

/// Registers the marks and the emblem, drawn by code at any size.
void Register(eng::Resources& resources);

}  // namespace TicTacToeGame::Pictures
