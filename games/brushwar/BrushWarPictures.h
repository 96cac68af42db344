#pragma once

namespace eng {
class Resources;
}

/// Picture paths of the canvas, the brushes and the power-ups, all drawn by code.
namespace BrushWarGame::Pictures {

inline constexpr const char* kSkin = "GameSkin/BrushWarGame";
inline constexpr const char* kPaper = "GameAssets/BrushWarGame/Paper";
inline constexpr const char* kBrushRed = "GameAssets/BrushWarGame/BrushRed";
inline constexpr const char* kBrushBlue = "GameAssets/BrushWarGame/BrushBlue";
inline constexpr const char* kSpeed = "GameAssets/BrushWarGame/Speed";
inline constexpr const char* kPropScale = "GameAssets/BrushWarGame/PropScale";
inline constexpr const char* kPropSpeed = "GameAssets/BrushWarGame/PropSpeed";
inline constexpr const char* kPropPaint = "GameAssets/BrushWarGame/PropPaint";

/// Registers the game's pictures.
void Register(eng::Resources& resources);

}  // namespace BrushWarGame::Pictures
