#include "games/whackamole/Register.h"

#include "games/whackamole/WhackamoleTemplate.h"

namespace dp {

void RegisterWhackamoleGame(eng::Resources& resources) { WhackamoleGame::RegisterTemplate(resources); }

}  // namespace dp
