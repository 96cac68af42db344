#include "games/foodie/Register.h"

namespace dp {

void RegisterFoodieGame(eng::Resources&) {}

}  // namespace dp
