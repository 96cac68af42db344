/*
 * Hooks the clap game into the engine by handing its pictures, clips and prefab builder to the
 * resource registry, and describes its single slap action for the key help.
 */
#include "games/clap/Register.h"

#include "core/KeyHelp.h"
#include "engine/assets/Resources.h"
#include "games/clap/ClapHandsClips.h"
#include "games/clap/ClapHandsPictures.h"
#include "games/clap/ClapHandsTemplate.h"

namespace ClapHandsGame {

void Register(eng::Resources& r) {
  Pictures::Register(r);
  Clips::Register(r);
  r.RegisterTemplate("GamePrefabs/ClapHandsGame", BuildClapHands);
}

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("ClapHandsGame", {{{"action"}, dp::KeyDoes::Slap}});
}

}  // namespace ClapHandsGame
