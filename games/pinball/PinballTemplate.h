#pragma once

namespace eng {
class Resources;
}

namespace PinballGame {

/// Registers "GamePrefabs/PinballGame" and the ball, row and box templates it makes at play,
/// with the pictures and clips they use.
void RegisterPinball(eng::Resources& resources);

}  // namespace PinballGame
