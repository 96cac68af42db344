/*
 * Enters the game's pictures, clips and template into the resources and maps the action key to a
 * jump.
 */
#include "games/monkeyclimb/Register.h"

#include "core/KeyHelp.h"
#include "games/monkeyclimb/MonkeyJumpingPictures.h"
#include "games/monkeyclimb/MonkeyJumpingSounds.h"
#include "games/monkeyclimb/MonkeyJumpingTemplate.h"

namespace MonkeyJumping {

void Register(eng::Resources& r) {
  Pictures::Register(r);
  Sounds::Register(r);
  RegisterTemplate(r);
}

dp::GameKeyHelp Keys() {
  // Same text as kGameName; the two have to change together.
  return dp::SameKeysBothSides("MonkeyJumpingGame", {{{"action"}, dp::KeyDoes::Jump}});
}

}  // namespace MonkeyJumping
