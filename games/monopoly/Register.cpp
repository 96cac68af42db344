/*
 * Puts the game's pictures, clips and template into one Resources, where the template's build
 * later finds the clips by path, and gives one list of keys for both sides.
 */
#include "games/monopoly/Register.h"

#include "core/KeyHelp.h"
#include "games/monopoly/MonopolyPictures.h"
#include "games/monopoly/MonopolySounds.h"
#include "games/monopoly/MonopolyTemplate.h"

namespace Monopoly {

void Register(eng::Resources& r) {
  Pictures::Register(r);
  Sounds::Register(r);
  RegisterTemplate(r);
}

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("MonopolyGame",
                                {{{"action"}, dp::KeyDoes::RollOrConfirm},
                                {{"left right"}, dp::KeyDoes::ChooseCard},
                                {{"down"}, dp::KeyDoes::Decline}});
}

}  // namespace Monopoly
