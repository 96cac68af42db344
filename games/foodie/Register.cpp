/*
 * Passes registration on to RegisterFoodieGame and describes the one action key, the same for both
 * sides.
 */
#include "games/foodie/Register.h"

#include "core/KeyHelp.h"
#include "games/foodie/FoodieTemplate.h"

namespace FoodieGame {

void Register(eng::Resources& resources) { RegisterFoodieGame(resources); }

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("FoodieGame", {{{"action"}, dp::KeyDoes::Tongue}});
}

}  // namespace FoodieGame
