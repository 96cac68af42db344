#include "games/bullfight/Register.h"

#include "games/bullfight/BullfightTemplate.h"

namespace dp {

void RegisterBullfightGame(eng::Resources& r) { BullFightGame::RegisterBullfight(r); }

}  // namespace dp
