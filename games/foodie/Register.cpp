#include "games/foodie/Register.h"

#include "games/foodie/FoodieTemplate.h"

namespace FoodieGame {

void Register(eng::Resources& resources) { RegisterFoodieGame(resources); }

}  // namespace FoodieGame
