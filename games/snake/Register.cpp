/*
 * Hands registration on to RegisterTemplate and describes the four direction keys as steering,
 * alike for both sides.
 */
#include "games/snake/Register.h"

#include "core/KeyHelp.h"
#include "games/snake/SnakeTemplate.h"

namespace SnakeGame {

void Register(eng::Resources& resources) { RegisterTemplate(resources); }

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("SnakeGame", {{{"up left down right"}, dp::KeyDoes::Steer}});
}

}  // namespace SnakeGame
