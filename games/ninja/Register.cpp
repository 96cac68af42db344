/*
 * Hands the game's pictures, sounds and template to the engine's resources, and gives both sides
 * one "action" key that flips their ninja.
 */
#include "games/ninja/Register.h"

#include "core/KeyHelp.h"
#include "games/ninja/NinjaEscapePictures.h"
#include "games/ninja/NinjaEscapeSounds.h"
#include "games/ninja/NinjaEscapeTemplate.h"

namespace NinjaEscapeGame {

void Register(eng::Resources& r) {
  Pictures::Register(r);
  Sounds::Register(r);
  RegisterTemplate(r);
}

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("NinjaEscapeGame", {{{"action"}, dp::KeyDoes::Flip}});
}

}  // namespace NinjaEscapeGame
