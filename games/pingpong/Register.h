#pragma once

namespace eng {
class Resources;
}
namespace dp {
struct GameKeyHelp;
}

namespace PingPongGame {

/// Registers the template "GamePrefabs/PingPongGame" with its pictures and clips.
void Register(eng::Resources& resources);

/// Its keys at one keyboard, for its information dialog.
dp::GameKeyHelp Keys();

}  // namespace PingPongGame
