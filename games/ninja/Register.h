#pragma once

namespace eng {
class Resources;
}

namespace NinjaEscapeGame {

/// Registers "NinjaEscapeGame": its pictures, its clips and its template.
void Register(eng::Resources& resources);

}  // namespace NinjaEscapeGame
