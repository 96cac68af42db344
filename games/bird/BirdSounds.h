#pragma once

namespace eng {
class Resources;
}

namespace BirdGame::Sounds {

inline constexpr const char* kTrigger = "Sound/BirdGame/trigger";             ///< a bird hits a bar
inline constexpr const char* kFlap = "Sound/BirdGame/ninja_sound_jump";       ///< a flap

/// Synthesises and registers the clips.
void Register(eng::Resources& resources);

}  // namespace BirdGame::Sounds
