/*
 * Forwards registration to the template's own function and describes turning round as the one
 * action for both sides.
 */
#include "games/bouncyball/Register.h"

#include "core/KeyHelp.h"
#include "games/bouncyball/BouncyBallTemplate.h"

namespace BouncyBallGame {

void Register(eng::Resources& r) { RegisterBouncyBall(r); }

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("BouncyBallGame", {{{"action"}, dp::KeyDoes::TurnRound}});
}

}  // namespace BouncyBallGame
