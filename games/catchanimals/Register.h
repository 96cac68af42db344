#pragma once

namespace eng {
class Resources;
}

namespace CatchAnimalsGame {

/// Registers "CatchAnimalsGame": its pictures, its clips and its template.
void Register(eng::Resources& resources);

}  // namespace CatchAnimalsGame
