#pragma once

namespace eng {
class Resources;
}

namespace CatchAnimalsGame {

/// The catalog name: the key of the game everywhere (catalog, trace, analytics).
inline constexpr const char* kGameName = "CatchAnimalsGame";
inline constexpr const char* kTemplate = "GamePrefabs/CatchAnimalsGame";

/// Registers the template the host instantiates.
void RegisterTemplate(eng::Resources& resources);

}  // namespace CatchAnimalsGame
