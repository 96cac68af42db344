#pragma once

namespace eng {
class Resources;
}

namespace NinjaEscapeGame::Sounds {

/// The clips named after ENinjaSound, in its order.
inline constexpr const char* kDamage = "Sound/NinjaEscapeGame/ninja_sound_damage";
inline constexpr const char* kJump = "Sound/NinjaEscapeGame/ninja_sound_jump";
inline constexpr const char* kRedHeart = "Sound/NinjaEscapeGame/ninja_sound_redHeart";
inline constexpr const char* kRun = "Sound/NinjaEscapeGame/ninja_sound_run";

/// Synthesises and registers the clips.
void Register(eng::Resources& resources);

}  // namespace NinjaEscapeGame::Sounds
