#pragma once

namespace eng {
class Resources;
}

namespace ArcheryGame {

/// The catalog name: the key of the game everywhere (catalog, trace, analytics).
inline constexpr const char* kGameName = "ArcheryGame";
/// The catalog name's template, which the host instantiates.
inline constexpr const char* kTemplate = "GamePrefabs/ArcheryGame";

/// Registers the template with its arrows, targets and effect.
void RegisterTemplate(eng::Resources& resources);

}  // namespace ArcheryGame
