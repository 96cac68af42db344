#pragma once

namespace eng {
class Resources;
}

namespace BrushWarGame::Sounds {

/// The power-up clips, in the order of EPaintPropType, and the painting swish.
inline constexpr const char* kScale = "Sound/BrushWarGame/scale";
inline constexpr const char* kSpeed = "Sound/BrushWarGame/speed";
inline constexpr const char* kPaint = "Sound/BrushWarGame/paint";
inline constexpr const char* kBrush = "Sound/BrushWarGame/brush";

/// Synthesises and registers the clips.
void Register(eng::Resources& resources);

}  // namespace BrushWarGame::Sounds
