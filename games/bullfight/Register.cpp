/*
 * Offers the host this game's template and its key help, where both sides have one action key that
 * pushes.
 */
#include "games/bullfight/Register.h"

#include "core/KeyHelp.h"
#include "games/bullfight/BullfightTemplate.h"

namespace BullFightGame {

void Register(eng::Resources& r) { RegisterBullfight(r); }

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("BullfightGame", {{{"action"}, dp::KeyDoes::Push}});
}

}  // namespace BullFightGame
