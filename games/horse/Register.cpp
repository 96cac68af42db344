#include "games/horse/Register.h"

#include "games/horse/HorseRacingTemplate.h"

namespace dp {

void RegisterHorseRacingGame(eng::Resources& r) { HorseRacing::RegisterHorseRacing(r); }

}  // namespace dp
