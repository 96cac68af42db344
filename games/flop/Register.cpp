#include "games/flop/Register.h"

namespace dp {

void RegisterFlopGame(eng::Resources&) {}

}  // namespace dp
