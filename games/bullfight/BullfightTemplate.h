#pragma once

namespace eng {
class Resources;
}

namespace BullFightGame {

/// The catalog name: the key of the game everywhere (catalog, trace, analytics).
inline constexpr const char* kGameName = "BullfightGame";

/// Registers the template "GamePrefabs/BullfightGame", its pictures and its clips.
void RegisterBullfight(eng::Resources& resources);

}  // namespace BullFightGame
