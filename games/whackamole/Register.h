#pragma once

namespace eng {
class Resources;
}
namespace dp {
struct GameKeyHelp;
}

namespace WhackamoleGame {

/// Registers the template "GamePrefabs/WhackamoleGame", its skin picture and its clips.
void Register(eng::Resources& resources);

/// Its keys at one keyboard, for its information dialog.
dp::GameKeyHelp Keys();

}  // namespace WhackamoleGame
