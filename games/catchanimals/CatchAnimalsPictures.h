/*
 * Holds the string keys that tie each drawing function to the nodes showing it, so both sides go
 * through these constants instead of spelling out a path.
 */
#pragma once

namespace eng {
class Resources;
}

/// Picture paths of catch animals, all drawn by code at any size.
namespace CatchAnimalsGame::Pictures {

inline constexpr const char* kSkin = "GameSkin/CatchAnimalsGame";  ///< the emblem
inline constexpr const char* kField = "GameAssets/CatchAnimalsGame/Field";
inline constexpr const char* kPenFloor = "GameAssets/CatchAnimalsGame/PenFloor";
inline constexpr const char* kFence = "GameAssets/CatchAnimalsGame/Fence";
inline constexpr const char* kSheep = "GameAssets/CatchAnimalsGame/Sheep";
inline constexpr const char* kBoom = "GameAssets/CatchAnimalsGame/Boom";
inline constexpr const char* kRoleRed = "GameAssets/CatchAnimalsGame/RoleRed";
inline constexpr const char* kRoleBlue = "GameAssets/CatchAnimalsGame/RoleBlue";
// Drawn in the bare tint; a print gets its colour when it is placed.
inline constexpr const char* kFootPrint = "GameAssets/CatchAnimalsGame/FootPrint";
inline constexpr const char* kTips = "GameAssets/CatchAnimalsGame/Tips";
inline constexpr const char* kBoomAni = "GameAssets/CatchAnimalsGame/BoomAni";

// Binds every path above to its drawing function.
void Register(eng::Resources& resources);

}  // namespace CatchAnimalsGame::Pictures
