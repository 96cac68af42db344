/*
 * Connects the card flop to the program: resource registration passes straight to the template,
 * and both keyboard sides share two key-help rows.
 */
#include "games/flop/Register.h"

#include "core/KeyHelp.h"
#include "games/flop/FlopTemplate.h"

namespace FlopGame {

void Register(eng::Resources& resources) { RegisterFlopTemplate(resources); }

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("FlopGame",
                                {{{"up left down right"}, dp::KeyDoes::MoveCursor},
                                {{"action"}, dp::KeyDoes::TurnCard}});
}

}  // namespace FlopGame
