#pragma once

namespace eng {
class Resources;
}

namespace RoadWarGame::Sounds {

inline constexpr const char* kBgm = "Sound/RoadWarGame/roadwar_bgm";   ///< loops while the game runs
inline constexpr const char* kRun = "Sound/RoadWarGame/roadwar_run";   ///< footfalls, repeated while gates come
/// The clips named after ERoadSoundName, in its order.
inline constexpr const char* kAttack = "Sound/RoadWarGame/roadwar_sound_attack";
inline constexpr const char* kRoar = "Sound/RoadWarGame/roadwar_sound_roar";
inline constexpr const char* kTrigger = "Sound/RoadWarGame/roadwar_sound_trigger";

/// Synthesises and registers the clips.
void Register(eng::Resources& resources);

}  // namespace RoadWarGame::Sounds
