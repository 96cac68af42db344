#pragma once

namespace eng {
class Resources;
}

namespace FlopGame {

/// Registers the template "GamePrefabs/FlopGame", the card pictures, the emblem and the clips
/// under "Sound/FlopGame/".
void RegisterFlopTemplate(eng::Resources& resources);

}  // namespace FlopGame
