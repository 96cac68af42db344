#include "games/tank/Register.h"

namespace dp {

void RegisterTankGame(eng::Resources&) {}

}  // namespace dp
