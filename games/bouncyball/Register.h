#pragma once

namespace eng {
class Resources;
}

namespace dp {

/// Registers the template "GamePrefabs/BouncyBallGame" with its pictures and clips.
void RegisterBouncyBallGame(eng::Resources& resources);

}  // namespace dp
