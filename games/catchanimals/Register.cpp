/*
 * Gives the host two entry points: one puts everything the game needs into the resource store, the
 * other describes its controls, which are movement alone.
 */
#include "games/catchanimals/Register.h"

#include "core/KeyHelp.h"
#include "games/catchanimals/CatchAnimalsPictures.h"
#include "games/catchanimals/CatchAnimalsSounds.h"
#include "games/catchanimals/CatchAnimalsTemplate.h"

namespace CatchAnimalsGame {

void Register(eng::Resources& r) {
  Pictures::Register(r);
  Sounds::Register(r);
  RegisterTemplate(r);
}

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("CatchAnimalsGame", {{{"up left down right"}, dp::KeyDoes::Move}});
}

}  // namespace CatchAnimalsGame
