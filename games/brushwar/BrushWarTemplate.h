#pragma once

namespace eng {
class Resources;
}

namespace BrushWarGame {

/// The catalog name: the key of the game everywhere (catalog, trace, analytics).
inline constexpr const char* kGameName = "BrushWarGame";
inline constexpr const char* kTemplate = "GamePrefabs/BrushWarGame";

/// Registers the template the host instantiates.
void RegisterTemplate(eng::Resources& resources);

}  // namespace BrushWarGame
