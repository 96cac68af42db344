#pragma once

namespace eng {
class Resources;
}

namespace PingPongGame {

inline constexpr const char* kClipHit = "Sound/PingPongGame/hit";
inline constexpr const char* kClipRebound = "Sound/PingPongGame/rebound";

/// Synthesises and registers the racket's stroke and the ball's bounce on the table.
void RegisterClips(eng::Resources& resources);

}  // namespace PingPongGame
