#pragma once

namespace eng {
class Resources;
}
namespace dp {
struct GameKeyHelp;
}

namespace BouncyBallGame {

/// Registers the template "GamePrefabs/BouncyBallGame" with its pictures and clips.
void Register(eng::Resources& resources);

/// Its keys at one keyboard, for its information dialog.
dp::GameKeyHelp Keys();

}  // namespace BouncyBallGame
