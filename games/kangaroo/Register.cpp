/*
 * Forwards registration to RegisterTemplate and describes one jump action shared by both sides'
 * keys.
 */
#include "games/kangaroo/Register.h"

#include "core/KeyHelp.h"
#include "games/kangaroo/KangarooTemplate.h"

namespace KanGarooGame {

void Register(eng::Resources& r) { RegisterTemplate(r); }

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("KanGarooGame", {{{"action"}, dp::KeyDoes::Jump}});
}

}  // namespace KanGarooGame
