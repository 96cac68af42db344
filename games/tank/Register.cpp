#include "games/tank/Register.h"

#include "games/tank/TankTemplate.h"

namespace dp {

void RegisterTankGame(eng::Resources& resources) { TankGame::RegisterTemplate(resources); }

}  // namespace dp
