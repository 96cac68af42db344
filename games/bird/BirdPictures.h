#pragma once

namespace eng {
class Resources;
}

/// Picture paths of bird dodge, all drawn by code at any size.
namespace BirdGame::Pictures {

inline constexpr const char* kSkin = "GameSkin/BirdGame";  ///< the emblem
inline constexpr const char* kBirdRed = "GameAssets/BirdGame/BirdRed";
inline constexpr const char* kBirdBlue = "GameAssets/BirdGame/BirdBlue";
inline constexpr const char* kPipeline = "GameAssets/BirdGame/Pipeline";  ///< standing up, tip at the top
inline constexpr const char* kFlyIcoRed = "GameAssets/BirdGame/FlyIcoRed";
inline constexpr const char* kFlyIcoBlue = "GameAssets/BirdGame/FlyIcoBlue";
inline constexpr const char* kCloud = "GameAssets/BirdGame/Cloud";  ///< one strip of the sky
inline constexpr const char* kTriggerAni = "GameAssets/BirdGame/TriggerAni";

void Register(eng::Resources& resources);

}  // namespace BirdGame::Pictures
