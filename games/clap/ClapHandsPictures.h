#pragma once

namespace eng {
class Resources;
}

namespace ClapHandsGame {

/// The game's pictures, all drawn by code.
namespace Pictures {
inline constexpr const char* kHandRed = "GameAssets/ClapHandsGame/HandRed";    ///< fingers up
inline constexpr const char* kHandBlue = "GameAssets/ClapHandsGame/HandBlue";  ///< fingers up; turned at use
inline constexpr const char* kShadow = "GameAssets/ClapHandsGame/Shadow";
inline constexpr const char* kSlapMark = "GameAssets/ClapHandsGame/SlapMark";
inline constexpr const char* kAttackPoint = "GameAssets/ClapHandsGame/AttackPoint";  ///< tinted by the side
inline constexpr const char* kSkin = "GameSkin/ClapHandsGame";

void Register(eng::Resources& resources);
}  // namespace Pictures

}  // namespace ClapHandsGame
