#pragma once

namespace eng {
class Resources;
}

namespace dp {

/// Registers the template "GamePrefabs/ArcheryGame" with its pictures and clips.
void RegisterArcheryGame(eng::Resources& resources);

}  // namespace dp
