#include "games/bouncyball/Register.h"

namespace dp {

void RegisterBouncyBallGame(eng::Resources&) {}

}  // namespace dp
