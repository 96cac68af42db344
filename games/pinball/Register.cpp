/*
 * Passes registration on to RegisterPinball and lists the game's keys: left and right to aim,
 * action to fire.
 */
#include "games/pinball/Register.h"

#include "core/KeyHelp.h"
#include "games/pinball/PinballTemplate.h"

namespace PinballGame {

void Register(eng::Resources& r) { RegisterPinball(r); }

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("PinballGame",
                                {{{"left right"}, dp::KeyDoes::Aim},
                                {{"action"}, dp::KeyDoes::Fire}});
}

}  // namespace PinballGame
