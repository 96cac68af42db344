#pragma once

namespace eng {
class Resources;
}

namespace SnakeGame {

/// Registers "SnakeGame": its pictures, its clips and its templates.
void Register(eng::Resources& resources);

}  // namespace SnakeGame
