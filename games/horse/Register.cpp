#include "games/horse/Register.h"

#include "games/horse/HorseRacingTemplate.h"

namespace HorseRacing {

void Register(eng::Resources& r) { RegisterHorseRacing(r); }

}  // namespace HorseRacing
