/*
 * Gathers the game's three registrations behind one call, and gives the key help one entry of four
 * direction keys shared by both sides.
 */
#include "games/music/Register.h"

#include "core/KeyHelp.h"
#include "games/music/MusicPictures.h"
#include "games/music/MusicSounds.h"
#include "games/music/MusicTemplate.h"

namespace MusicGame {

void Register(eng::Resources& r) {
  Pictures::Register(r);
  Sounds::Register(r);
  RegisterTemplate(r);
}

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("MusicGame", {{{"left down up right"}, dp::KeyDoes::PlayRoads}});
}

}  // namespace MusicGame
