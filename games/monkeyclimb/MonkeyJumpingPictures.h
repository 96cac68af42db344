#pragma once
#include <string>

namespace eng {
class Resources;
}

namespace MonkeyJumping::Pictures {

/// The emblem on the home list and in the dialogs.
inline constexpr const char* kSkin = "GameSkin/MonkeyJumpingGame";
inline constexpr const char* kVines = "GameAssets/MonkeyJumpingGame/Vines";
inline constexpr const char* kGround = "GameAssets/MonkeyJumpingGame/Ground";
inline constexpr const char* kWoodEnd = "GameAssets/MonkeyJumpingGame/WoodEnd";
inline constexpr const char* kBanana = "GameAssets/MonkeyJumpingGame/Banana";

/// The monkey's poses, one picture each per side.
enum class Pose { Idle, Jump, Air, Balance, Fall };
std::string Monkey(Pose pose, bool red);
/// A sliding plank, trimmed in the side's colour.
std::string Wood(bool red);

/// Registers the game's pictures, drawn by code at any size.
void Register(eng::Resources& resources);

}  // namespace MonkeyJumping::Pictures
