#pragma once

namespace eng {
class Resources;
}

namespace MusicGame {

/// Registers "MusicGame": its pictures, its clips and its template.
void Register(eng::Resources& resources);

}  // namespace MusicGame
