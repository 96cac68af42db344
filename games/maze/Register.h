#pragma once

namespace eng {
class Resources;
}
namespace dp {
struct GameKeyHelp;
}

namespace MazeGame {

/// Registers "MazeGame": its pictures, its clips, its mazes and its template.
void Register(eng::Resources& resources);

/// Its keys at one keyboard, for its information dialog.
dp::GameKeyHelp Keys();

}  // namespace MazeGame
