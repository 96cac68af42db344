#include "games/pingpong/Register.h"

#include "games/pingpong/PingPongTemplate.h"

namespace dp {

void RegisterPingPongGame(eng::Resources& r) { PingPongGame::RegisterPingPong(r); }

}  // namespace dp
