#pragma once

namespace eng {
class Resources;
}

namespace HorseRacing {

inline constexpr const char* kClipGallop = "Sound/HorseRacingGame/gallop";
inline constexpr const char* kClipScore = "Sound/HorseRacingGame/score";
inline constexpr const char* kClipNeigh = "Sound/HorseRacingGame/neigh";
inline constexpr const char* kClipSnort = "Sound/HorseRacingGame/snort";

/// Synthesises and registers the hoofbeats, the score chime and the two stop sounds.
void RegisterClips(eng::Resources& resources);

}  // namespace HorseRacing
