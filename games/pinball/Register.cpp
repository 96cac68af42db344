#include "games/pinball/Register.h"

#include "games/pinball/PinballTemplate.h"

namespace PinballGame {

void Register(eng::Resources& r) { RegisterPinball(r); }

}  // namespace PinballGame
