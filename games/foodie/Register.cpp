#include "games/foodie/Register.h"

#include "games/foodie/FoodieTemplate.h"

namespace dp {

void RegisterFoodieGame(eng::Resources& resources) { FoodieGame::RegisterFoodieGame(resources); }

}  // namespace dp
