#include "games/pinball/Register.h"

#include "games/pinball/PinballTemplate.h"

namespace dp {

void RegisterPinballGame(eng::Resources& r) { PinballGame::RegisterPinball(r); }

}  // namespace dp
