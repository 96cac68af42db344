#pragma once
#include <string>

namespace eng {
class Resources;
}

namespace SkyscraperGame {

inline constexpr const char* kSkyRedPicture = "GameAssets/SkyscraperGame/SkyRed";
inline constexpr const char* kSkyBluePicture = "GameAssets/SkyscraperGame/SkyBlue";
inline constexpr const char* kGroundPicture = "GameAssets/SkyscraperGame/Ground";
inline constexpr const char* kPlinthPicture = "GameAssets/SkyscraperGame/Plinth";
inline constexpr const char* kJibPicture = "GameAssets/SkyscraperGame/Jib";
inline constexpr const char* kTrolleyPicture = "GameAssets/SkyscraperGame/Trolley";
inline constexpr const char* kHookRedPicture = "GameAssets/SkyscraperGame/HookRed";
inline constexpr const char* kHookBluePicture = "GameAssets/SkyscraperGame/HookBlue";
inline constexpr const char* kSlingPicture = "GameAssets/SkyscraperGame/Sling";
inline constexpr const char* kGirderPicture = "GameAssets/SkyscraperGame/Girder";
inline constexpr const char* kSkinPicture = "GameSkin/SkyscraperGame";

/// The picture of a block of one stage (0 to 2) for one side.
std::string HousePicture(bool isRed, int stage);

/// Registers the two skies, the ground and plinth, the crane's parts, the six blocks, the
/// girder between the sides and the list emblem.
void RegisterPictures(eng::Resources& resources);

}  // namespace SkyscraperGame
