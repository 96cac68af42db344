/*
 * Hands registration on to RegisterPingPong and describes one set of movement keys that both sides
 * share.
 */
#include "games/pingpong/Register.h"

#include "core/KeyHelp.h"
#include "games/pingpong/PingPongTemplate.h"

namespace PingPongGame {

void Register(eng::Resources& r) { RegisterPingPong(r); }

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("PingPongGame", {{{"up left down right"}, dp::KeyDoes::Move}});
}

}  // namespace PingPongGame
