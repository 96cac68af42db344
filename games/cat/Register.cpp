/*
 * Joins the game to its host: one call hands over everything it draws and plays, another describes
 * its steering keys.
 */
#include "games/cat/Register.h"

#include "core/KeyHelp.h"
#include "games/cat/CatPictures.h"
#include "games/cat/CatSounds.h"
#include "games/cat/CatTemplate.h"

namespace CatGame {

void Register(eng::Resources& r) {
  Pictures::Register(r);
  Sounds::Register(r);
  RegisterTemplate(r);
}

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("CatGame", {{{"left right"}, dp::KeyDoes::Move}});
}

}  // namespace CatGame
