#include "games/pingpong/Register.h"

#include "games/pingpong/PingPongTemplate.h"

namespace PingPongGame {

void Register(eng::Resources& r) { RegisterPingPong(r); }

}  // namespace PingPongGame
