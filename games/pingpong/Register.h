#pragma once

namespace eng {
class Resources;
}

namespace dp {

/// Registers the template "GamePrefabs/PingPongGame" with its pictures and clips.
void RegisterPingPongGame(eng::Resources& resources);

}  // namespace dp
