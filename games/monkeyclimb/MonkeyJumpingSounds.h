#pragma once

namespace eng {
class Resources;
}

namespace MonkeyJumping::Sounds {

inline constexpr const char* kJump = "Sound/MonkeyJumpingGame/jump";      ///< a tap: the monkey springs
inline constexpr const char* kDown = "Sound/MonkeyJumpingGame/down";      ///< it lands on a plank or the ground
inline constexpr const char* kBanana = "Sound/MonkeyJumpingGame/banana";  ///< a monkey reached its banana

/// Synthesises and registers the clips.
void Register(eng::Resources& resources);

}  // namespace MonkeyJumping::Sounds
