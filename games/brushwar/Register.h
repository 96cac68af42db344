#pragma once

namespace eng {
class Resources;
}

namespace BrushWarGame {

/// Registers "BrushWarGame": its pictures, its clips and its template.
void Register(eng::Resources& resources);

}  // namespace BrushWarGame
