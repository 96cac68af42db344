#pragma once

namespace eng {
class Resources;
}

namespace BirdGame {

/// Registers "BirdGame": its pictures, its clips and its template.
void Register(eng::Resources& resources);

}  // namespace BirdGame
