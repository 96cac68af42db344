#pragma once

namespace eng {
class Resources;
}

namespace MonkeyJumping {

/// The catalog name: the key of the game everywhere (catalog, trace, analytics).
inline constexpr const char* kGameName = "MonkeyJumpingGame";
inline constexpr const char* kTemplate = "GamePrefabs/MonkeyJumpingGame";

/// Registers the template the host instantiates.
void RegisterTemplate(eng::Resources& resources);

}  // namespace MonkeyJumping
