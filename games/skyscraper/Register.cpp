/*
 * Registers the game's template and gives both sides the action key for dropping a block.
 */
#include "games/skyscraper/Register.h"

#include "core/KeyHelp.h"
#include "games/skyscraper/SkyscraperTemplate.h"

namespace SkyscraperGame {

void Register(eng::Resources& r) { RegisterSkyscraper(r); }

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("SkyscraperGame", {{{"action"}, dp::KeyDoes::DropBlock}});
}

}  // namespace SkyscraperGame
