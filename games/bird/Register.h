#pragma once

namespace eng {
class Resources;
}
namespace dp {
struct GameKeyHelp;
}

namespace BirdGame {

/// Registers "BirdGame": its pictures, its clips and its template.
void Register(eng::Resources& resources);

/// Its keys at one keyboard, for its information dialog.
dp::GameKeyHelp Keys();

}  // namespace BirdGame
