#pragma once

namespace eng {
class Resources;
}

namespace SkyscraperGame {

/// Registers the template "GamePrefabs/SkyscraperGame" with its pictures and clips.
void Register(eng::Resources& resources);

}  // namespace SkyscraperGame
