#pragma once
#include <string>
#include <vector>

namespace eng {
class Resources;
}

namespace FoodieGame {

inline constexpr const char* kSkinPicture = "GameSkin/FoodieGame";
inline constexpr const char* kPlatePicture = "GameAssets/FoodieGame/plate";
inline constexpr const char* kTipsNullPicture = "GameAssets/FoodieGame/tips_null";

/// The food pictures in the order the plate draws from; their names tell good from bad.
const std::vector<std::string>& FoodPictures();

/// Registers the plate, the foods, the empty-plate tip and the game's emblem.
void RegisterPictures(eng::Resources& resources);

}  // namespace FoodieGame
