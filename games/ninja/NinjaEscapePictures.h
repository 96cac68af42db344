#pragma once

namespace eng {
class Resources;
}

namespace NinjaEscapeGame::Pictures {

/// The emblem on the home list and in the dialogs.
inline constexpr const char* kSkin = "GameSkin/NinjaEscapeGame";
/// A ninja running right, feet at the bottom: two strides per side.
inline constexpr const char* kNinjaRed[2] = {"GameAssets/NinjaEscapeGame/NinjaRed0", "GameAssets/NinjaEscapeGame/NinjaRed1"};
inline constexpr const char* kNinjaBlue[2] = {"GameAssets/NinjaEscapeGame/NinjaBlue0", "GameAssets/NinjaEscapeGame/NinjaBlue1"};
inline constexpr const char* kSpikes = "GameAssets/NinjaEscapeGame/Spikes";
inline constexpr const char* kDart = "GameAssets/NinjaEscapeGame/Dart";
inline constexpr const char* kThornOpen = "GameAssets/NinjaEscapeGame/ThornOpen";
inline constexpr const char* kThornShut = "GameAssets/NinjaEscapeGame/ThornShut";
inline constexpr const char* kLava = "GameAssets/NinjaEscapeGame/Lava";
inline constexpr const char* kHeart = "GameAssets/NinjaEscapeGame/Heart";
/// Red's floor, the middle beam and blue's ceiling, repeating every segment's width.
inline constexpr const char* kGround = "GameAssets/NinjaEscapeGame/Ground";

/// Registers the game's pictures, drawn by code at any size.
void Register(eng::Resources& resources);

}  // namespace NinjaEscapeGame::Pictures
