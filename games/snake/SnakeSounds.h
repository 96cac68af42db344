#pragma once
#include <string>

#include "games/snake/SnakeTypes.h"

namespace eng {
class Resources;
}

namespace SnakeGame {

/// "Sound/SnakeGame/" + the clip's name.
std::string ClipPath(ESnakeSoundName name);
/// Synthesises and registers the clips of the snake duel.
void RegisterClips(eng::Resources& resources);

}  // namespace SnakeGame
