#pragma once

namespace eng {
class Resources;
}

namespace SkyscraperGame {

inline constexpr const char* kClipRelease1 = "Sound/SkyscraperGame/release1";
inline constexpr const char* kClipRelease2 = "Sound/SkyscraperGame/release2";
inline constexpr const char* kClipBoom1 = "Sound/SkyscraperGame/boom1";
inline constexpr const char* kClipBoom2 = "Sound/SkyscraperGame/boom2";
inline constexpr const char* kClipStack = "Sound/SkyscraperGame/stack";
inline constexpr const char* kClipLand = "Sound/SkyscraperGame/land";
inline constexpr const char* kClipTension = "Sound/SkyscraperGame/tension";

/// Synthesises and registers the release swishes, the crash booms, the landing knock, the
/// stacking chime and the tension drum of a close race.
void RegisterClips(eng::Resources& resources);

}  // namespace SkyscraperGame
