#pragma once

namespace eng {
class Resources;
}

namespace PinballGame {

/// Registers the template "GamePrefabs/PinballGame" with its pictures and clips.
void Register(eng::Resources& resources);

}  // namespace PinballGame
