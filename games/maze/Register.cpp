#include "games/maze/Register.h"

#include "games/maze/MazeTemplate.h"

namespace MazeGame {

void Register(eng::Resources& resources) { RegisterTemplate(resources); }

}  // namespace MazeGame
