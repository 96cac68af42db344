#include "games/Registry.h"

#include "games/connection/ConnectionTemplate.h"

namespace dp {

// One line per minigame: each folder registers its own template, so games are added without
// touching one another.
void RegisterGames(eng::Resources& r) {
  TicTacToeGame::RegisterConnectionGame(r);
}

}  // namespace dp
