#pragma once

namespace eng {
class Resources;
}
namespace dp {
struct GameKeyHelp;
}

namespace ClapHandsGame {

/// Registers the template "GamePrefabs/ClapHandsGame", its skin picture and its clips.
void Register(eng::Resources& resources);

/// Its keys at one keyboard, for its information dialog.
dp::GameKeyHelp Keys();

}  // namespace ClapHandsGame
