#pragma once
#include <string>

#include "games/tank/TankTypes.h"

namespace eng {
class Resources;
}

namespace TankGame {

/// The registry path of a clip; the path ends with the sound's name.
std::string ClipPath(ETankSound name);
/// Synthesises the three clips and registers them.
void RegisterClips(eng::Resources& resources);

}  // namespace TankGame
