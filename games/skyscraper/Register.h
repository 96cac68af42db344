#pragma once

namespace eng {
class Resources;
}

namespace dp {

/// Registers the template "GamePrefabs/SkyscraperGame" with its pictures and clips.
void RegisterSkyscraperGame(eng::Resources& resources);

}  // namespace dp
