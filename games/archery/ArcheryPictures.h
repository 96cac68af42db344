#pragma once

namespace eng {
class Resources;
}

namespace ArcheryGame {

/// Picture paths of the wheel, the targets, the bows, the arrows and the skin, all drawn by
/// code. Bows and arrows are drawn pointing up; an arrow's nock is at the bottom of its box.
namespace Pictures {
inline constexpr const char* Wheel = "GameAssets/ArcheryGame/Wheel";
inline constexpr const char* Halo = "GameAssets/ArcheryGame/Halo";
inline constexpr const char* Target = "GameAssets/ArcheryGame/Target";
inline constexpr const char* BowRed = "GameAssets/ArcheryGame/BowRed";
inline constexpr const char* BowBlue = "GameAssets/ArcheryGame/BowBlue";
inline constexpr const char* ArrowRed = "GameAssets/ArcheryGame/ArrowRed";
inline constexpr const char* ArrowBlue = "GameAssets/ArcheryGame/ArrowBlue";
inline constexpr const char* Range = "GameAssets/ArcheryGame/Range";
inline constexpr const char* Skin = "GameSkin/ArcheryGame";

void Register(eng::Resources& resources);
}  // namespace Pictures

}  // namespace ArcheryGame
