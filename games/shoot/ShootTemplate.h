#pragma once

namespace eng {
class Resources;
}

namespace ShootGame {

/// The catalog name: the key of the game everywhere (catalog, trace, analytics).
inline constexpr const char* kGameName = "ShootGame";
/// The catalog name's template, which the host instantiates.
inline constexpr const char* kTemplate = "GamePrefabs/ShootGame";

/// Registers the template with its shots and bursts.
void RegisterTemplate(eng::Resources& resources);

}  // namespace ShootGame
