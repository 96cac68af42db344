#pragma once

namespace eng {
class Resources;
}

namespace MusicGame {

/// The catalog name: the key of the game everywhere (catalog, trace, analytics).
inline constexpr const char* kGameName = "MusicGame";
inline constexpr const char* kTemplate = "GamePrefabs/MusicGame";

/// Registers the template the host instantiates.
void RegisterTemplate(eng::Resources& resources);

}  // namespace MusicGame
