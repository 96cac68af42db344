#pragma once

namespace eng {
class Resources;
}

namespace dp {

/// Registers the template "GamePrefabs/FoodieGame", its skin picture and its clips.
void RegisterFoodieGame(eng::Resources& resources);

}  // namespace dp
