#pragma once

namespace eng {
class Resources;
}

/// Picture paths of hungry cat, all drawn by code at any size.
namespace CatGame::Pictures {

inline constexpr const char* kSkin = "GameSkin/CatGame";  ///< the emblem
inline constexpr const char* kHeadRed = "GameAssets/CatGame/HeadRed";
inline constexpr const char* kHeadBlue = "GameAssets/CatGame/HeadBlue";
inline constexpr const char* kHeadRedOpen = "GameAssets/CatGame/HeadRedOpen";
inline constexpr const char* kHeadBlueOpen = "GameAssets/CatGame/HeadBlueOpen";
inline constexpr const char* kFushHeadRed = "GameAssets/CatGame/FushHeadRed";
inline constexpr const char* kFushBodyRed = "GameAssets/CatGame/FushBodyRed";
inline constexpr const char* kFushTailRed = "GameAssets/CatGame/FushTailRed";
inline constexpr const char* kFushHeadBlue = "GameAssets/CatGame/FushHeadBlue";
inline constexpr const char* kFushBodyBlue = "GameAssets/CatGame/FushBodyBlue";
inline constexpr const char* kFushTailBlue = "GameAssets/CatGame/FushTailBlue";
inline constexpr const char* kRiver = "GameAssets/CatGame/River";  ///< the water the fish come down
inline constexpr const char* kClock = "GameAssets/CatGame/Clock";

void Register(eng::Resources& resources);

}  // namespace CatGame::Pictures
