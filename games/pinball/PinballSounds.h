#pragma once

namespace eng {
class Resources;
}

namespace PinballGame {

inline constexpr const char* kClipHit = "Sound/PinballGame/hit";
inline constexpr const char* kClipRemove = "Sound/PinballGame/remove";
inline constexpr const char* kClipShoot = "Sound/PinballGame/shoot";

/// Synthesises and registers the strike tick, the box-breaking pop and the launcher's puff.
void RegisterClips(eng::Resources& resources);

}  // namespace PinballGame
