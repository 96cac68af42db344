/*
 * Gives the host two entry points: one registers the pictures, clips and templates, the other says
 * the action key fires for both sides.
 */
#include "games/shoot/Register.h"

#include "core/KeyHelp.h"
#include "games/shoot/ShootPictures.h"
#include "games/shoot/ShootSounds.h"
#include "games/shoot/ShootTemplate.h"

namespace ShootGame {

void Register(eng::Resources& resources) {
  Pictures::Register(resources);
  Sounds::Register(resources);
  RegisterTemplate(resources);
}

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("ShootGame", {{{"action"}, dp::KeyDoes::Fire}});
}

}  // namespace ShootGame
