#pragma once

namespace eng {
class Resources;
}

namespace SnakeGame {

/// Registers "GamePrefabs/SnakeGame" and the head, segment and effect templates, with the
/// pictures and clips they use.
void RegisterTemplate(eng::Resources& resources);

}  // namespace SnakeGame
