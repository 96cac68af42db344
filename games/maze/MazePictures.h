#pragma once

namespace eng {
class Resources;
}

namespace MazeGame::Pictures {

inline constexpr const char* Floor = "GameAssets/MazeGame/Floor";
inline constexpr const char* Wall = "GameAssets/MazeGame/Wall";
inline constexpr const char* TrapBase = "GameAssets/MazeGame/TrapBase";
inline constexpr const char* Spikes = "GameAssets/MazeGame/Spikes";
inline constexpr const char* Bar = "GameAssets/MazeGame/Bar";
inline constexpr const char* Destination = "GameAssets/MazeGame/Destination";
inline constexpr const char* PenguinRed = "GameAssets/MazeGame/PenguinRed";
inline constexpr const char* PenguinBlue = "GameAssets/MazeGame/PenguinBlue";
inline constexpr const char* PenguinShadow = "GameAssets/MazeGame/PenguinShadow";
/// The hint where a side's stick is, drawn in the image's colour.
inline constexpr const char* Pad = "GameAssets/MazeGame/Pad";
inline constexpr const char* Skin = "GameSkin/MazeGame";

/// Registers every picture of the maze, drawn by code.
void Register(eng::Resources& resources);

}  // namespace MazeGame::Pictures
