/*
 * Registers the pictures, the sounds and the template with the same resources, and describes the
 * action key, which drops the claw on both sides.
 */
#include "games/miner/Register.h"

#include "core/KeyHelp.h"
#include "games/miner/SuperMinersPictures.h"
#include "games/miner/SuperMinersSounds.h"
#include "games/miner/SuperMinersTemplate.h"

namespace SuperMinersGame {

void Register(eng::Resources& r) {
  Pictures::Register(r);
  Sounds::Register(r);
  RegisterTemplate(r);
}

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("SuperMinersGame", {{{"action"}, dp::KeyDoes::DropClaw}});
}

}  // namespace SuperMinersGame
