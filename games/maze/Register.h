#pragma once

namespace eng {
class Resources;
}

namespace MazeGame {

/// Registers "MazeGame": its pictures, its clips, its mazes and its template.
void Register(eng::Resources& resources);

}  // namespace MazeGame
