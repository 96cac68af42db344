#pragma once

namespace eng {
class Resources;
}

namespace FlopGame {

inline constexpr const char* kCardBack = "GameAssets/FlopGame/back";
inline constexpr const char* kTablePicture = "GameAssets/FlopGame/table";
inline constexpr const char* kSkinPicture = "GameSkin/FlopGame";

/// Registers the sixteen card faces under "GameAssets/FlopGame/<type name>", the card back,
/// the tinted table cloth and the game's emblem. Everything is drawn by code.
void RegisterCardPictures(eng::Resources& resources);

}  // namespace FlopGame
