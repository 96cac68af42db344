#pragma once

namespace eng {
class Resources;
}

namespace BouncyBallGame {

inline constexpr const char* kTemplate = "GamePrefabs/BouncyBallGame";

/// Registers the bouncy ball template "GamePrefabs/BouncyBallGame", its pictures and clips.
void RegisterBouncyBall(eng::Resources& resources);

}  // namespace BouncyBallGame
