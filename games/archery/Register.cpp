/*
 * Gathers the game's pictures, sounds and template into one registration call, and describes its
 * keys, shared by both sides: left and right aim, action draws and looses.
 */
#include "games/archery/Register.h"

#include "core/KeyHelp.h"
#include "games/archery/ArcheryPictures.h"
#include "games/archery/ArcherySounds.h"
#include "games/archery/ArcheryTemplate.h"

namespace ArcheryGame {

void Register(eng::Resources& resources) {
  Pictures::Register(resources);
  Sounds::Register(resources);
  RegisterTemplate(resources);
}

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("ArcheryGame",
                                {{{"left right"}, dp::KeyDoes::Aim},
                                {{"action"}, dp::KeyDoes::DrawAndLoose}});
}

}  // namespace ArcheryGame
