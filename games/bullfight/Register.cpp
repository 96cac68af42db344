#include "games/bullfight/Register.h"

#include "games/bullfight/BullfightTemplate.h"

namespace BullFightGame {

void Register(eng::Resources& r) { RegisterBullfight(r); }

}  // namespace BullFightGame
