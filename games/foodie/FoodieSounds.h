#pragma once
#include <string>

#include "games/foodie/FoodieTypes.h"

namespace eng {
class Resources;
}

namespace FoodieGame {

/// "Sound/FoodieGame/" followed by the sound's name.
std::string ClipPath(EFoodieSoundName name);

/// Synthesises the four sounds: the tongue's flick, a happy gulp, a sad groan and the bang.
void RegisterClips(eng::Resources& resources);

}  // namespace FoodieGame
