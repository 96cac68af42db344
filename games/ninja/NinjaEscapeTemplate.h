#pragma once

namespace eng {
class Resources;
}

namespace NinjaEscapeGame {

/// The catalog name: the key of the game everywhere (catalog, trace, analytics).
inline constexpr const char* kGameName = "NinjaEscapeGame";
inline constexpr const char* kTemplate = "GamePrefabs/NinjaEscapeGame";

/// Registers the template the host instantiates.
void RegisterTemplate(eng::Resources& resources);

}  // namespace NinjaEscapeGame
