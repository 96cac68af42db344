#pragma once

namespace eng {
class Resources;
}

namespace ShootGame {

/// Registers the template "GamePrefabs/ShootGame" with its pictures and clips.
void Register(eng::Resources& resources);

}  // namespace ShootGame
