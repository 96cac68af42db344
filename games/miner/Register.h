#pragma once

namespace eng {
class Resources;
}

namespace SuperMinersGame {

/// Registers "SuperMinersGame": its pictures, its clips and its template.
void Register(eng::Resources& resources);

}  // namespace SuperMinersGame
