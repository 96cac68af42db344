#pragma once

namespace eng {
class Resources;
}

namespace FoodieGame {

/// Registers "GamePrefabs/FoodieGame" (two frogs across a plate), the explosion template, the
/// pictures and the sounds.
void RegisterFoodieGame(eng::Resources& resources);

}  // namespace FoodieGame
