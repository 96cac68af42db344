#pragma once
#include <string>

#include "games/maze/MazeTypes.h"

namespace eng {
class Resources;
}

namespace MazeGame {

/// "Sound/MazeGame/" + the clip's name.
std::string ClipPath(EMazeSoundType type);
/// Synthesises and registers every clip of the maze.
void RegisterClips(eng::Resources& resources);

}  // namespace MazeGame
