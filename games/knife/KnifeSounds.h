#pragma once
#include <string>

#include "games/knife/KnifeTypes.h"

namespace eng {
class Resources;
}

namespace KnifeGame {

/// "Sound/KnifeGame/" + the clip's name.
std::string ClipPath(EKnifeSoundName name);
/// Synthesises and registers the knife's clips: the thud of a knife biting into the wood and
/// the clang of steel on steel.
void RegisterClips(eng::Resources& resources);

}  // namespace KnifeGame
