#include "games/connection/Register.h"

#include "games/connection/ConnectionPictures.h"
#include "games/connection/ConnectionSounds.h"
#include "games/connection/ConnectionTemplate.h"

namespace TicTacToeGame {

void Register(eng::Resources& r) {
  Pictures::Register(r);
  Sounds::Register(r);
  RegisterTemplate(r);
}

}  // namespace TicTacToeGame
