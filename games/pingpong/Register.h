#pragma once

namespace eng {
class Resources;
}

namespace PingPongGame {

/// Registers the template "GamePrefabs/PingPongGame" with its pictures and clips.
void Register(eng::Resources& resources);

}  // namespace PingPongGame
