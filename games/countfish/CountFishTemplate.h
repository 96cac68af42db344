#pragma once

namespace eng {
class Resources;
}

namespace CountFish {

/// Registers the game's template "GamePrefabs/CountFishGame" and the template of one fish.
void RegisterTemplates(eng::Resources& resources);

}  // namespace CountFish
