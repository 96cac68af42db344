#include "games/tank/Register.h"

#include "games/tank/TankTemplate.h"

namespace TankGame {

void Register(eng::Resources& resources) { RegisterTemplate(resources); }

}  // namespace TankGame
