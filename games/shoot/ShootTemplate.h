#pragma once

namespace eng {
class Resources;
}

namespace ShootGame {

/// Registers "GamePrefabs/ShootGame" with its shots, bursts, pictures and clips.
void RegisterTemplate(eng::Resources& resources);

}  // namespace ShootGame
