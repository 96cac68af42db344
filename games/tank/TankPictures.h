/*
 * Names the pictures of the tank duel by registry key, so the code that registers a drawing and
 * the code that shows it share one spelling.
 */
#pragma once

namespace eng {
class Resources;
}

namespace TankGame::Pictures {

inline constexpr const char* Floor = "GameAssets/TankGame/Floor";
// Hull and barrel have a key for each side; BuildTank picks the one that fits its tank.
inline constexpr const char* HullRed = "GameAssets/TankGame/HullRed";
inline constexpr const char* HullBlue = "GameAssets/TankGame/HullBlue";
inline constexpr const char* BarrelRed = "GameAssets/TankGame/BarrelRed";
inline constexpr const char* BarrelBlue = "GameAssets/TankGame/BarrelBlue";
inline constexpr const char* TankShadow = "GameAssets/TankGame/TankShadow";
inline constexpr const char* ShellRed = "GameAssets/TankGame/ShellRed";
inline constexpr const char* ShellBlue = "GameAssets/TankGame/ShellBlue";
inline constexpr const char* ShellShadow = "GameAssets/TankGame/ShellShadow";
inline constexpr const char* Boulder = "GameAssets/TankGame/Boulder";
inline constexpr const char* Slab = "GameAssets/TankGame/Slab";
inline constexpr const char* FootPrint = "GameAssets/TankGame/FootPrint";
inline constexpr const char* Pop = "GameAssets/TankGame/Pop";
/// Stick plates, drawn in the image's colour.
inline constexpr const char* MovePlate = "GameAssets/TankGame/MovePlate";
inline constexpr const char* PathPlate = "GameAssets/TankGame/PathPlate";
// This key has a prefix of its own, GameSkin, and not the folder the others share.
inline constexpr const char* Skin = "GameSkin/TankGame";

/// Registers every picture of the tank duel, drawn by code.
void Register(eng::Resources& resources);

}  // namespace TankGame::Pictures
