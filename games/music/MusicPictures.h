/*
 * Names the music game's pictures by path and declares the function that ties a drawing routine to
 * each path. The code that builds the board refers to pictures by these constants alone, so it
 * needs to know nothing of how they are drawn.
 */
#pragma once

namespace eng {
class Resources;
}

/// Picture paths of the roads, tiles, buttons and effects, all drawn by code.
namespace MusicGame::Pictures {

inline constexpr const char* kSkin = "GameSkin/MusicGame";
inline constexpr const char* kLane = "GameAssets/MusicGame/Lane";
// From here to kLigthBlue the paths come in pairs, one routine drawing both in the colours of the
// side.
inline constexpr const char* kZoneRed = "GameAssets/MusicGame/ZoneRed";
inline constexpr const char* kZoneBlue = "GameAssets/MusicGame/ZoneBlue";
inline constexpr const char* kDiRed = "GameAssets/MusicGame/DiRed";
inline constexpr const char* kDiBlue = "GameAssets/MusicGame/DiBlue";
inline constexpr const char* kXianRed = "GameAssets/MusicGame/XianRed";
inline constexpr const char* kXianBlue = "GameAssets/MusicGame/XianBlue";
inline constexpr const char* kButtonRed = "GameAssets/MusicGame/ButtonRed";
inline constexpr const char* kButtonBlue = "GameAssets/MusicGame/ButtonBlue";
inline constexpr const char* kLigthRed = "GameAssets/MusicGame/LigthRed";
inline constexpr const char* kLigthBlue = "GameAssets/MusicGame/LigthBlue";
inline constexpr const char* kStar = "GameAssets/MusicGame/Star";
inline constexpr const char* kBeat = "GameAssets/MusicGame/Beat";

/// Registers the game's pictures.
void Register(eng::Resources& resources);

}  // namespace MusicGame::Pictures
