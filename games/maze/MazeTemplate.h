#pragma once

namespace eng {
class Resources;
}

namespace MazeGame {

/// Registers "GamePrefabs/MazeGame" and the three maze templates, with the pictures and
/// clips they use.
void RegisterTemplate(eng::Resources& resources);

}  // namespace MazeGame
