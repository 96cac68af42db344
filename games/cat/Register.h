#pragma once

namespace eng {
class Resources;
}

namespace CatGame {

/// Registers "CatGame": its pictures, its clips and its template.
void Register(eng::Resources& resources);

}  // namespace CatGame
