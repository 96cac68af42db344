#pragma once

namespace eng {
class Resources;
}

namespace ArcheryGame {

/// Registers "GamePrefabs/ArcheryGame" with its arrows, targets, effect, pictures and clips.
void RegisterTemplate(eng::Resources& resources);

}  // namespace ArcheryGame
