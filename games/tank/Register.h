#pragma once

namespace eng {
class Resources;
}

namespace dp {

/// Registers the template "GamePrefabs/TankGame" with its pictures and clips.
void RegisterTankGame(eng::Resources& resources);

}  // namespace dp
