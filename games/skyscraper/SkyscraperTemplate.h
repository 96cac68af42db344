#pragma once

namespace eng {
class Resources;
}

namespace SkyscraperGame {

/// Registers "GamePrefabs/SkyscraperGame", the six block templates, the score pop-up, the
/// pictures and the clips.
void RegisterSkyscraper(eng::Resources& resources);

}  // namespace SkyscraperGame
