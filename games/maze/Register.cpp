/*
 * Passes registration on to the maze template and describes the movement keys for both sides.
 */
#include "games/maze/Register.h"

#include "core/KeyHelp.h"
#include "games/maze/MazeTemplate.h"

namespace MazeGame {

void Register(eng::Resources& resources) { RegisterTemplate(resources); }

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("MazeGame", {{{"up left down right"}, dp::KeyDoes::Move}});
}

}  // namespace MazeGame
