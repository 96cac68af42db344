#pragma once

namespace eng {
class Resources;
}

namespace WhackamoleGame {

/// Picture paths of the board, the holes, the moles and the effects, all drawn by code.
namespace Pictures {
inline constexpr const char* Board = "GameAssets/WhackamoleGame/Board";
inline constexpr const char* HoleBack = "GameAssets/WhackamoleGame/HoleBack";
inline constexpr const char* HoleFront = "GameAssets/WhackamoleGame/HoleFront";
inline constexpr const char* Shadow = "GameAssets/WhackamoleGame/Shadow";
inline constexpr const char* MoleRed = "GameAssets/WhackamoleGame/MoleRed";
inline constexpr const char* MoleBlue = "GameAssets/WhackamoleGame/MoleBlue";
inline constexpr const char* MoleHit = "GameAssets/WhackamoleGame/MoleHit";
inline constexpr const char* PopUp = "GameAssets/WhackamoleGame/PopUp";
inline constexpr const char* PopDown = "GameAssets/WhackamoleGame/PopDown";
inline constexpr const char* Ripple = "GameAssets/WhackamoleGame/Ripple";
inline constexpr const char* Skin = "GameSkin/WhackamoleGame";

void Register(eng::Resources& resources);
}  // namespace Pictures

}  // namespace WhackamoleGame
