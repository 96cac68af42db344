/*
 * Translates the minigame's enums into animations, score changes and printable names.
 */
#include "games/foodie/FoodieTypes.h"

namespace FoodieGame {

// The bases follow the order of EFoodieAniName, not of EFrogState: CD is 4 there but has base 2
// here. Red takes the even value and blue the next, so a happy blue frog gets 6 + 1 = 7,
// foodie_animation_funBlue.
EFoodieAniName AniFor(EFrogState state, bool isRed) {
  int base = 0;
  switch (state) {
    case EFrogState::Idle: base = 0; break;
    case EFrogState::CD: base = 2; break;
    case EFrogState::Attack: base = 4; break;
    case EFrogState::Happy: base = 6; break;
    case EFrogState::Suffer: base = 8; break;
    case EFrogState::Dizz: base = 10; break;
  }
  return EFoodieAniName(base + (isRed ? 0 : 1));
}

int ScoreChange(EFoodidFoodType type) {
  switch (type) {
    case EFoodidFoodType::Boom: return -2;
    case EFoodidFoodType::Danger: return -1;
    default: return 1;
  }
}

const char* TypeName(EFoodidFoodType type) {
  switch (type) {
    case EFoodidFoodType::Safe: return "Safe";
    case EFoodidFoodType::Danger: return "Danger";
    case EFoodidFoodType::Boom: return "Boom";
    case EFoodidFoodType::none: break;
  }
  return "none";
}

}  // namespace FoodieGame
