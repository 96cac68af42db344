#pragma once

namespace eng {
class Resources;
}

namespace CatGame {

/// The catalog name: the key of the game everywhere (catalog, trace, analytics).
inline constexpr const char* kGameName = "CatGame";
inline constexpr const char* kTemplate = "GamePrefabs/CatGame";

/// Registers the template the host instantiates.
void RegisterTemplate(eng::Resources& resources);

}  // namespace CatGame
