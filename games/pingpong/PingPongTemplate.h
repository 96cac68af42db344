#pragma once

namespace eng {
class Resources;
}

namespace PingPongGame {

/// Registers the pictures, the clips and the template "GamePrefabs/PingPongGame", which builds
/// the table, the net, both rackets, the ball with its shadow, trail and effects, and the
/// score badges.
void RegisterPingPong(eng::Resources& resources);

}  // namespace PingPongGame
