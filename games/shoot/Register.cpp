#include "games/shoot/Register.h"

#include "games/shoot/ShootTemplate.h"

namespace dp {

void RegisterShootGame(eng::Resources& resources) { ShootGame::RegisterTemplate(resources); }

}  // namespace dp
