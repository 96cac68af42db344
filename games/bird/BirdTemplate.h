#pragma once

namespace eng {
class Resources;
}

namespace BirdGame {

/// The catalog name: the key of the game everywhere (catalog, trace, analytics).
inline constexpr const char* kGameName = "BirdGame";
inline constexpr const char* kTemplate = "GamePrefabs/BirdGame";

/// Registers the template the host instantiates.
void RegisterTemplate(eng::Resources& resources);

}  // namespace BirdGame
