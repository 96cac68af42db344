#pragma once
#include <string>

#include "games/monopoly/MonopolyTypes.h"

namespace eng {
class Resources;
}

namespace Monopoly {

/// The board game's clips, synthesised when first played, one per `ESoundName`.
namespace Sounds {
/// "Sound/MonopolyGame/" followed by the clip's name.
std::string Path(ESoundName sound);
void Register(eng::Resources& resources);
}  // namespace Sounds

}  // namespace Monopoly
