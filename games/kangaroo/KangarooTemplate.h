#pragma once

namespace eng {
class Resources;
}

namespace KanGarooGame {

/// Registers "GamePrefabs/KanGarooGame", the two piece templates, the pictures and the clips.
void RegisterTemplate(eng::Resources& resources);

}  // namespace KanGarooGame
