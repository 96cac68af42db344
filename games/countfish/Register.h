#pragma once

namespace eng {
class Resources;
}

namespace CountFish {

/// Registers the template "GamePrefabs/CountFishGame", its skin picture and its clips.
void Register(eng::Resources& resources);

}  // namespace CountFish
