#pragma once

namespace eng {
class Resources;
}

namespace SnakeGame::Pictures {

inline constexpr const char* Field = "GameAssets/SnakeGame/Field";
inline constexpr const char* HeadRed = "GameAssets/SnakeGame/HeadRed";
inline constexpr const char* HeadBlue = "GameAssets/SnakeGame/HeadBlue";
inline constexpr const char* BodyRed = "GameAssets/SnakeGame/BodyRed";
inline constexpr const char* BodyBlue = "GameAssets/SnakeGame/BodyBlue";
inline constexpr const char* SpawnRing = "GameAssets/SnakeGame/SpawnRing";
inline constexpr const char* Crash = "GameAssets/SnakeGame/Crash";
/// The hint where a side's stick is, drawn in the image's colour.
inline constexpr const char* StickHint = "GameAssets/SnakeGame/StickHint";
inline constexpr const char* Skin = "GameSkin/SnakeGame";

/// Registers every picture of the snake duel, drawn by code.
void Register(eng::Resources& resources);

}  // namespace SnakeGame::Pictures
