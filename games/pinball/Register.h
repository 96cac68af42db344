#pragma once

namespace eng {
class Resources;
}

namespace dp {

/// Registers the template "GamePrefabs/PinballGame" with its pictures and clips.
void RegisterPinballGame(eng::Resources& resources);

}  // namespace dp
