#include "games/flop/Register.h"

#include "games/flop/FlopTemplate.h"

namespace dp {

void RegisterFlopGame(eng::Resources& resources) { FlopGame::RegisterFlopTemplate(resources); }

}  // namespace dp
