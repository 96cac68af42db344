/*
 * Passes registration on and lists the keys for the dialog; play reads WhackamoleKeys, so the two
 * have to agree.
 */
#include "games/whackamole/Register.h"

#include "core/KeyHelp.h"
#include "games/whackamole/WhackamoleTemplate.h"

namespace WhackamoleGame {

void Register(eng::Resources& resources) { RegisterTemplate(resources); }

dp::GameKeyHelp Keys() {
  return {"WhackamoleGame", {{{"1 2 3", "q w e", "a s d", "z x c"}, dp::KeyDoes::HitHole}},
          {{{"7 8 9", "u i o", "j k l", "m , ."}, dp::KeyDoes::HitHole}}};
}

}  // namespace WhackamoleGame
