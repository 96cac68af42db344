#pragma once

namespace eng {
class Resources;
}

namespace RoadWarGame {

/// The catalog name: the key of the game everywhere (catalog, trace, analytics).
inline constexpr const char* kGameName = "RoadWarGame";
inline constexpr const char* kTemplate = "GamePrefabs/RoadWarGame";

/// Registers the template the host instantiates.
void RegisterTemplate(eng::Resources& resources);

}  // namespace RoadWarGame
