/*
 * Hands the game's art, sounds and templates to the resources, and describes its keys, the same
 * for both sides: up for one more, down for one fewer.
 */
#include "games/countfish/Register.h"

#include "core/KeyHelp.h"
#include "games/countfish/CountFishArt.h"
#include "games/countfish/CountFishSounds.h"
#include "games/countfish/CountFishTemplate.h"

namespace CountFish {

void Register(eng::Resources& resources) {
  Art::Register(resources);
  Sounds::Register(resources);
  RegisterTemplates(resources);
}

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("CountFishGame",
                                {{{"up"}, dp::KeyDoes::OneMore},
                                {{"down"}, dp::KeyDoes::OneFewer}});
}

}  // namespace CountFish
