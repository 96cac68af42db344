#pragma once

namespace eng {
class Resources;
}

namespace FoodieGame {

/// Registers the template "GamePrefabs/FoodieGame", its skin picture and its clips.
void Register(eng::Resources& resources);

}  // namespace FoodieGame
