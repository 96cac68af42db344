#pragma once

namespace eng {
class Resources;
}
namespace dp {
struct GameKeyHelp;
}

namespace KanGarooGame {

/// Registers the kangaroo race: "GamePrefabs/KanGarooGame" with its pieces, pictures and clips.
void Register(eng::Resources& resources);

/// Its keys at one keyboard, for its information dialog.
dp::GameKeyHelp Keys();

}  // namespace KanGarooGame
