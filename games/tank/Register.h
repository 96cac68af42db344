#pragma once

namespace eng {
class Resources;
}

namespace TankGame {

/// Registers the template "GamePrefabs/TankGame" with its pictures and clips.
void Register(eng::Resources& resources);

}  // namespace TankGame
