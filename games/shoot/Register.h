#pragma once

namespace eng {
class Resources;
}

namespace dp {

/// Registers the template "GamePrefabs/ShootGame" with its pictures and clips.
void RegisterShootGame(eng::Resources& resources);

}  // namespace dp
