#include "games/bouncyball/Register.h"

#include "games/bouncyball/BouncyBallTemplate.h"

namespace dp {

void RegisterBouncyBallGame(eng::Resources& r) { BouncyBallGame::RegisterBouncyBall(r); }

}  // namespace dp
