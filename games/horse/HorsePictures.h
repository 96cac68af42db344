#pragma once

namespace eng {
class Resources;
}

namespace HorseRacing {

inline constexpr const char* kRunwayPicture = "GameAssets/HorseRacingGame/Runway";
inline constexpr const char* kHorseRedPicture = "GameAssets/HorseRacingGame/HorseRed";
inline constexpr const char* kHorseBluePicture = "GameAssets/HorseRacingGame/HorseBlue";
inline constexpr const char* kSparklePicture = "GameAssets/HorseRacingGame/Sparkle";
inline constexpr const char* kSkinPicture = "GameSkin/HorseRacingGame";

/// The size the track picture is drawn for: the sand band, its rails and a grass rim.
float RunwayPictureWidth();
float RunwayPictureHeight();

/// Registers the track, the two horses seen from above, the score sparkle and the emblem.
void RegisterPictures(eng::Resources& resources);

}  // namespace HorseRacing
