#pragma once

namespace eng {
class Resources;
}

namespace ArcheryGame {

/// Registers the template "GamePrefabs/ArcheryGame" with its pictures and clips.
void Register(eng::Resources& resources);

}  // namespace ArcheryGame
