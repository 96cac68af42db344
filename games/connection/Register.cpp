/*
 * Hands the game's pictures, sounds and template to the shared resources, and describes its
 * controls with one table of cursor and action keys that covers both sides.
 */
#include "games/connection/Register.h"

#include "core/KeyHelp.h"
#include "games/connection/ConnectionPictures.h"
#include "games/connection/ConnectionSounds.h"
#include "games/connection/ConnectionTemplate.h"

namespace TicTacToeGame {

void Register(eng::Resources& r) {
  Pictures::Register(r);
  Sounds::Register(r);
  RegisterTemplate(r);
}

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("ConnectionGame",
                                {{{"up left down right"}, dp::KeyDoes::MoveCursor},
                                {{"action"}, dp::KeyDoes::PlaceMark}});
}

}  // namespace TicTacToeGame
