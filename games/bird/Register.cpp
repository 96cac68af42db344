/*
 * Gives the engine the game's pictures, clips and templates, and describes its one action, a flap,
 * for both sides' keys.
 */
#include "games/bird/Register.h"

#include "core/KeyHelp.h"
#include "games/bird/BirdPictures.h"
#include "games/bird/BirdSounds.h"
#include "games/bird/BirdTemplate.h"

namespace BirdGame {

void Register(eng::Resources& r) {
  Pictures::Register(r);
  Sounds::Register(r);
  RegisterTemplate(r);
}

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("BirdGame", {{{"action"}, dp::KeyDoes::Flap}});
}

}  // namespace BirdGame
