#include "games/bouncyball/Register.h"

#include "games/bouncyball/BouncyBallTemplate.h"

namespace BouncyBallGame {

void Register(eng::Resources& r) { RegisterBouncyBall(r); }

}  // namespace BouncyBallGame
