#pragma once
#include <string>

#include "games/monopoly/MonopolyTypes.h"

namespace eng {
class Resources;
}

namespace Monopoly {

/// The board game's clips, synthesised at start-up, one per `ESoundName`.
namespace MonopolySounds {
/// "Sound/MonopolyGame/" followed by the clip's name.
std::string Path(ESoundName sound);
void RegisterClips(eng::Resources& resources);
}  // namespace MonopolySounds

}  // namespace Monopoly
