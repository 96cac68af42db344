#include "games/whackamole/Register.h"

#include "games/whackamole/WhackamoleTemplate.h"

namespace WhackamoleGame {

void Register(eng::Resources& resources) { RegisterTemplate(resources); }

}  // namespace WhackamoleGame
