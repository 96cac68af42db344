#include "games/horse/Register.h"

namespace dp {

void RegisterHorseRacingGame(eng::Resources&) {}

}  // namespace dp
