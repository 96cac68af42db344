#include "games/snake/Register.h"

#include "games/snake/SnakeTemplate.h"

namespace SnakeGame {

void Register(eng::Resources& resources) { RegisterTemplate(resources); }

}  // namespace SnakeGame
