#pragma once
#include <string>

namespace eng {
class Resources;
}

namespace KanGarooGame {

/// The kangaroo's leg poses; its animation states pick one and squash, stretch or turn it.
enum class EKangarooPose { Stand, Tuck, Stretch };

/// Picture paths of the kangaroos, the course and the scenery, all drawn by code. A kangaroo
/// faces +x with its feet at the bottom middle of its box; a ground piece's top is its box's top.
namespace Pictures {
inline constexpr const char* GroundRed = "GameAssets/KanGarooGame/GroundRed";
inline constexpr const char* GroundBlue = "GameAssets/KanGarooGame/GroundBlue";
inline constexpr const char* SceneryRed = "GameAssets/KanGarooGame/SceneryRed";
inline constexpr const char* SceneryBlue = "GameAssets/KanGarooGame/SceneryBlue";
inline constexpr const char* TapHint = "GameAssets/KanGarooGame/TapHint";
inline constexpr const char* Dust = "GameAssets/KanGarooGame/Dust";
inline constexpr const char* Skin = "GameSkin/KanGarooGame";

/// A kangaroo of the side in a pose; `second` is the pair's lighter-furred partner.
std::string Kangaroo(bool red, bool second, EKangarooPose pose);

void Register(eng::Resources& resources);
}  // namespace Pictures

}  // namespace KanGarooGame
