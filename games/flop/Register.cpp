#include "games/flop/Register.h"

#include "games/flop/FlopTemplate.h"

namespace FlopGame {

void Register(eng::Resources& resources) { RegisterFlopTemplate(resources); }

}  // namespace FlopGame
