#pragma once

namespace eng {
class Resources;
}

namespace TankGame {

/// Registers the template "GamePrefabs/TankGame", the shell, track-mark and hit-pop templates,
/// the pictures and the clips.
void RegisterTemplate(eng::Resources& resources);

}  // namespace TankGame
