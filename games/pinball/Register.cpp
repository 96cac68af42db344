#include "games/pinball/Register.h"

namespace dp {

void RegisterPinballGame(eng::Resources&) {}

}  // namespace dp
