#pragma once

namespace eng {
class Resources;
}

namespace RoadWarGame {

/// Registers "RoadWarGame": its pictures, its clips and its template.
void Register(eng::Resources& resources);

}  // namespace RoadWarGame
