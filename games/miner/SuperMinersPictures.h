#pragma once
#include <string>

#include "games/miner/SuperMinersTypes.h"

namespace eng {
class Resources;
}

namespace SuperMinersGame::Pictures {

/// The emblem on the home list and in the dialogs.
inline constexpr const char* kSkin = "GameSkin/SuperMinersGame";
inline constexpr const char* kMine = "GameAssets/SuperMinersGame/Mine";
inline constexpr const char* kClawHalf = "GameAssets/SuperMinersGame/ClawHalf";
inline constexpr const char* kHub = "GameAssets/SuperMinersGame/Hub";
inline constexpr const char* kCrank = "GameAssets/SuperMinersGame/Crank";

/// A side's winch with its miner, seen from above, the field beyond its -y edge.
std::string Miner(bool red);
/// A treasure of that kind.
std::string Stone(EStoneType type);

/// Registers the game's pictures, drawn by code at any size.
void Register(eng::Resources& resources);

}  // namespace SuperMinersGame::Pictures
