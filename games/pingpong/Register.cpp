#include "games/pingpong/Register.h"

namespace dp {

void RegisterPingPongGame(eng::Resources&) {}

}  // namespace dp
