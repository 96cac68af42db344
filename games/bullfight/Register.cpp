#include "games/bullfight/Register.h"

namespace dp {

void RegisterBullfightGame(eng::Resources&) {}

}  // namespace dp
