/*
 * Passes template registration on to RegisterTemplate and gives both sides the same keys: four
 * directions to move, action to fire.
 */
#include "games/tank/Register.h"

#include "core/KeyHelp.h"
#include "games/tank/TankTemplate.h"

namespace TankGame {

void Register(eng::Resources& resources) { RegisterTemplate(resources); }

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("TankGame",
                                {{{"up left down right"}, dp::KeyDoes::Move},
                                {{"action"}, dp::KeyDoes::Fire}});
}

}  // namespace TankGame
