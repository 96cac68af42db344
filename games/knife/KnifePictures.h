#pragma once

namespace eng {
class Resources;
}

namespace KnifeGame {

/// Picture paths of the stake, the knives, the clip's icons and the skin, all drawn by code.
/// Knives are drawn pointing up, their point at the top middle of their box.
namespace Pictures {
inline constexpr const char* KnifeRed = "GameAssets/KnifeGame/KnifeRed";
inline constexpr const char* KnifeBlue = "GameAssets/KnifeGame/KnifeBlue";
inline constexpr const char* KnifeFix = "GameAssets/KnifeGame/KnifeFix";
inline constexpr const char* IconRed = "GameAssets/KnifeGame/IconRed";
inline constexpr const char* IconBlue = "GameAssets/KnifeGame/IconBlue";
inline constexpr const char* IconYes = "GameAssets/KnifeGame/IconYes";
inline constexpr const char* IconNo = "GameAssets/KnifeGame/IconNo";
inline constexpr const char* Stake = "GameAssets/KnifeGame/Stake";
inline constexpr const char* Halo = "GameAssets/KnifeGame/Halo";
inline constexpr const char* Skin = "GameSkin/KnifeGame";

void Register(eng::Resources& resources);
}  // namespace Pictures

}  // namespace KnifeGame
