/*
 * Forwards registration to RegisterHorseRacing and gives both sides the same single action, which
 * stops a horse.
 */
#include "games/horse/Register.h"

#include "core/KeyHelp.h"
#include "games/horse/HorseRacingTemplate.h"

namespace HorseRacing {

void Register(eng::Resources& r) { RegisterHorseRacing(r); }

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("HorseRacingGame", {{{"action"}, dp::KeyDoes::StopHorse}});
}

}  // namespace HorseRacing
