/*
 * Hooks the knife game into its host: template registration is passed on, and both sides share one
 * action.
 */
#include "games/knife/Register.h"

#include "core/KeyHelp.h"
#include "games/knife/KnifeTemplate.h"

namespace KnifeGame {

void Register(eng::Resources& resources) { RegisterTemplate(resources); }

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("KnifeGame", {{{"action"}, dp::KeyDoes::ThrowKnife}});
}

}  // namespace KnifeGame
