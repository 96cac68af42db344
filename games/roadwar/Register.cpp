/*
 * Hooks the game into the shared resources and describes its keys, the same left and right pair
 * for both sides to change lane.
 */
#include "games/roadwar/Register.h"

#include "core/KeyHelp.h"
#include "games/roadwar/RoadWarPictures.h"
#include "games/roadwar/RoadWarSounds.h"
#include "games/roadwar/RoadWarTemplate.h"

namespace RoadWarGame {

void Register(eng::Resources& r) {
  Pictures::Register(r);
  Sounds::Register(r);
  RegisterTemplate(r);
}

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("RoadWarGame", {{{"left right"}, dp::KeyDoes::ChangeLane}});
}

}  // namespace RoadWarGame
