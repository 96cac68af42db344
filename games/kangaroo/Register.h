#pragma once

namespace eng {
class Resources;
}

namespace KanGarooGame {

/// Registers the kangaroo race: "GamePrefabs/KanGarooGame" with its pieces, pictures and clips.
void Register(eng::Resources& resources);

}  // namespace KanGarooGame
