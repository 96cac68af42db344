#pragma once

namespace eng {
class Resources;
}
namespace dp {
struct GameKeyHelp;
}

namespace ShootGame {

/// Registers the template "GamePrefabs/ShootGame" with its pictures and clips.
void Register(eng::Resources& resources);

/// Its keys at one keyboard, for its information dialog.
dp::GameKeyHelp Keys();

}  // namespace ShootGame
