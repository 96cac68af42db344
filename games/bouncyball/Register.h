#pragma once

namespace eng {
class Resources;
}

namespace BouncyBallGame {

/// Registers the template "GamePrefabs/BouncyBallGame" with its pictures and clips.
void Register(eng::Resources& resources);

}  // namespace BouncyBallGame
